#include "engine/platform/display.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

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

}  // namespace
