// The whole client, wired together and showing its title. It has no window and no sound device of its own.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/scene/world.hpp"

struct GameOptions {
  std::string server;          // the host server; the setting's when empty
  std::filesystem::path home;  // for preferences, device id and content cache; the XDG folders when empty
};

class Game {
 public:
  // Throws when the built-in content is missing.
  explicit Game(const GameOptions& options);
  ~Game();

  // One frame.
  void Step() { world->Step(); }

 private:
  std::unique_ptr<World> world;  // made once the services are open, and gone before they close
};
