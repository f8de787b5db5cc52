#include "engine/platform/display.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

#include "engine/services/device.hpp"
#include "tests/support/world_test.hpp"

namespace {

[[noreturn]] void OpenWindowWithoutADisplay() {
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(variable);
  setenv("XDG_RUNTIME_DIR", "/nonexistent", /*overwrite=*/1);
  try {
    const Display display({});
  } catch (const std::runtime_error& failure) {
    std::cerr << failure.what() << '\n';
    std::_Exit(1);
  }
  std::_Exit(0);
}

// In a process of its own, since the video driver is chosen only once.
TEST(DisplayDeathTest, HavingNoDisplayIsOneClearLine) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(OpenWindowWithoutADisplay(), testing::ExitedWithCode(1), "Cannot open a [^\n]*\n$");
}

void Send(Uint8 windowEvent) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = windowEvent;
  SDL_PushEvent(&event);
}

// A minimised window has lost the focus, whatever the window manager says; the close button leaves the game to ask.
class DisplayEvents : public WorldTest {};

TEST_F(DisplayEvents, MinimisingLosesTheFocusAndTheCloseButtonMayBeAskedAbout) {
  Display display({.offscreen = true});
  std::vector<bool> focus;
  const Subscription focusHeard = Application::focusChanged.Connect([&](bool hasFocus) { focus.push_back(hasFocus); });
  for (const Uint8 windowEvent : {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_GAINED}) {
    Send(windowEvent);
  }
  EXPECT_TRUE(display.PollEvents());
  EXPECT_EQ(focus, (std::vector{false, true}));

  int asked = 0;
  std::optional<Subscription> closeHeard = Application::closeRequested.Connect([&] { ++asked; });
  Send(SDL_WINDOWEVENT_CLOSE);
  EXPECT_TRUE(display.PollEvents());
  EXPECT_EQ(asked, 1);
  EXPECT_FALSE(Application::IsQuitting());

  closeHeard.reset();
  Send(SDL_WINDOWEVENT_CLOSE);
  display.PollEvents();
  EXPECT_TRUE(Application::IsQuitting());
  Application::CancelQuit();
}

}  // namespace
