#include "engine/platform/events.hpp"

#include <SDL.h>

#include "engine/input/input.hpp"
#include "engine/platform/screen.hpp"
#include "engine/platform/window_focus.hpp"
#include "engine/services/device.hpp"
#include "engine/ui/geometry.hpp"

namespace {

// By their place on the keyboard, so that WASD works with any layout.
constexpr std::pair<SDL_Scancode, Key> keys[] = {{SDL_SCANCODE_ESCAPE, Key::Escape},
                                                 {SDL_SCANCODE_AC_BACK, Key::Escape},
                                                 {SDL_SCANCODE_RETURN, Key::Enter},
                                                 {SDL_SCANCODE_KP_ENTER, Key::Enter},
                                                 {SDL_SCANCODE_BACKSPACE, Key::Backspace},
                                                 {SDL_SCANCODE_DELETE, Key::Delete},
                                                 {SDL_SCANCODE_HOME, Key::Home},
                                                 {SDL_SCANCODE_END, Key::End},
                                                 {SDL_SCANCODE_LEFT, Key::Left},
                                                 {SDL_SCANCODE_RIGHT, Key::Right},
                                                 {SDL_SCANCODE_UP, Key::Up},
                                                 {SDL_SCANCODE_DOWN, Key::Down},
                                                 {SDL_SCANCODE_W, Key::W},
                                                 {SDL_SCANCODE_A, Key::A},
                                                 {SDL_SCANCODE_S, Key::S},
                                                 {SDL_SCANCODE_D, Key::D}};

// The mouse moves in points, of which a dense screen has fewer than pixels.
Vec2 ToCanvas(SDL_Window& window, int x, int y) {
  glm::ivec2 points;
  SDL_GetWindowSize(&window, &points.x, &points.y);
  const Vec2 fromCenter = (Vec2(x, y) / Vec2(glm::max(points, 1)) - 0.5f) * Screen::WindowSize();
  return fromCenter / Screen::FittedSize() * canvasSize * Vec2(1, -1);
}

void OnKey(const SDL_KeyboardEvent& event) {
  for (const auto& [code, key] : keys) {
    // Holding the back key must not close one window after another.
    if (code != event.keysym.scancode || (key == Key::Escape && event.repeat != 0)) continue;
    (event.state == SDL_PRESSED ? Input::Inject::KeyDown : Input::Inject::KeyUp)(key);
  }
}

void OnButton(SDL_Window& window, const SDL_MouseButtonEvent& event) {
  if (event.button != SDL_BUTTON_LEFT) return;
  (event.state == SDL_PRESSED ? Input::Inject::PointerDown
                              : Input::Inject::PointerUp)(ToCanvas(window, event.x, event.y));
}

void OnWindow(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: return WindowFocus::Change(true);
    // Not every window manager takes the focus away with the window.
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: return WindowFocus::Change(false);
    case SDL_WINDOWEVENT_CLOSE: return Application::RequestClose();
    default: return;
  }
}

// An input method must not swallow the keys that steer.
void FollowTyping() {
  if (Input::IsTyping() == (SDL_IsTextInputActive() == SDL_TRUE)) return;
  Input::IsTyping() ? SDL_StartTextInput() : SDL_StopTextInput();
}

}  // namespace

bool PumpEvents(SDL_Window& window) {
  FollowTyping();
  for (SDL_Event event; SDL_PollEvent(&event);) {
    switch (event.type) {
      // With the close button its own event, only a signal to the process quits at once.
      case SDL_QUIT: return false;
      case SDL_WINDOWEVENT: OnWindow(event.window); break;
      case SDL_MOUSEMOTION: Input::Inject::PointerMove(ToCanvas(window, event.motion.x, event.motion.y)); break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: OnButton(window, event.button); break;
      case SDL_MOUSEWHEEL: Input::Inject::Wheel(event.wheel.preciseY); break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: OnKey(event.key); break;
      case SDL_TEXTINPUT: Input::Inject::Text(event.text.text); break;
      case SDL_TEXTEDITING: Input::Inject::Composition(event.edit.text); break;
      default: break;
    }
  }
  return true;
}
