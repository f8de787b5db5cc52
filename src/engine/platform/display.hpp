// The game's window with its OpenGL context, or the same without a screen.
#pragma once

#include <memory>
#include <string>

#include "engine/render/picture.hpp"

class Camera;

// Make it after the world. A game without one runs all the same, unseen.
class Display {
 public:
  // The smallest window that the player can make, at which the smallest letters of the interface can still be read.
  static constexpr int leastWidth = 960, leastHeight = 540;

  struct Options {
    std::string title = "Vyr";
    int width = 1280;
    int height = 720;
    bool offscreen = false;
  };

  // Throws, with one clear line, when there is no window or no OpenGL ES 3 to be had.
  explicit Display(const Options& options);
  ~Display();

  // Hands the mouse, keys and text to the input, and follows the window's size. False once the window is closed.
  bool PollEvents();
  // Draws the cameras by depth and then the interface, and shows the result.
  void Draw();
  // Draws, and returns the result.
  Picture Screenshot();
  // What one camera sees, over its own background, which may be clear. The camera need not be enabled.
  Picture Photograph(const Camera& camera, int width, int height);

  // Of the last picture.
  int DrawCalls() const;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts;
};
