#include "engine/platform/display.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>

#include "engine/platform/screen.hpp"
#include "engine/platform/window_focus.hpp"
#include "engine/platform/window_rules.hpp"
#include "engine/services/device.hpp"
#include "tests/support/scratch_folder.hpp"
#include "tests/support/world_test.hpp"

namespace WindowRules {
void PrintTo(const Box& box, std::ostream* out) {
  *out << fmt::format("{}x{} at {},{}", box.width, box.height, box.x, box.y);
}
}  // namespace WindowRules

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

using WindowRules::Box;
using WindowRules::Frame;

constexpr Frame framed{.top = 20, .left = 1, .bottom = 5, .right = 1};
constexpr glm::ivec2 least{Display::leastWidth, Display::leastHeight};

// On a small screen the least window would push its own title bar and edges off it, also when maximised.
TEST(WindowRules, TheLeastWindowFitsTheUsableAreaWithItsFrame) {
  const std::tuple<const char*, Box, Frame, glm::ivec2> cases[] = {
      {"800x600", {0, 0, 800, 600}, framed, {798, 540}},
      {"1024x600 under a panel", {0, 0, 1024, 570}, framed, {960, 540}},
      {"a second screen of 800x480", {1920, 0, 800, 480}, framed, {798, 455}},
      {"no window manager", {0, 0, 800, 600}, {}, {800, 540}},
      {"1920x1080", {0, 0, 1920, 1040}, framed, least}};
  for (const auto& [screen, usable, frame, expected] : cases) {
    EXPECT_EQ(WindowRules::LeastSize(usable, frame, least), expected) << screen;
  }
}

// A window that comes back from covering the display, or that is larger than a new screen, is put back on it whole.
TEST(WindowRules, AWindowIsFittedToTheUsableAreaAndStaysWhereItFits) {
  const std::tuple<const char*, Box, Box, Box> cases[] = {
      {"a display's size under a title bar", {0, 40, 1920, 1080}, {0, 0, 1920, 1040}, {1, 20, 1918, 1015}},
      {"too large for 800x600", {-239, -40, 1280, 720}, {0, 0, 800, 600}, {1, 20, 798, 575}},
      {"off the right edge", {700, 100, 400, 300}, {0, 0, 800, 600}, {399, 100, 400, 300}},
      {"fits already", {100, 100, 640, 360}, {0, 0, 800, 600}, {100, 100, 640, 360}},
      {"on a second screen", {1900, 30, 1280, 720}, {1920, 0, 1024, 600}, {1921, 20, 1022, 575}}};
  for (const auto& [what, window, usable, expected] : cases) {
    EXPECT_EQ(WindowRules::Fitted(window, usable, framed), expected) << what;
  }
}

void Send(Uint8 windowEvent) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = windowEvent;
  SDL_PushEvent(&event);
}

// A window that the system makes without the focus, as its offscreen driver makes every one, is not taken to be seen
// until the focus comes. The video driver is chosen once a process, so this plays in a process of its own.
class WindowFocusDeathTest : public WorldTest {};

TEST_F(WindowFocusDeathTest, AWindowMadeWithoutTheFocusStartsUnseen) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto play = [] {
    setenv("SDL_VIDEODRIVER", "offscreen", /*overwrite=*/1);
    const Display display({});
    const bool isFocused = (SDL_GetWindowFlags(SDL_GL_GetCurrentWindow()) & SDL_WINDOW_INPUT_FOCUS) != 0;
    if (isFocused || WindowFocus::Has()) std::_Exit(1);
    WindowFocus::Change(true);
    std::_Exit(WindowFocus::Has() ? 0 : 1);
  };
  EXPECT_EXIT(play(), testing::ExitedWithCode(0), "");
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

// A screen without a monitor and a small window manager, of the size given: the window tests play the window
// manager's own keys there. scripts/setup installs the programs, so a desktop that cannot start is a failure.
class DesktopTest : public WorldTest, public testing::WithParamInterface<glm::ivec2> {
 protected:
  void TearDown() override { StopDesktop(); }

  // The video driver is chosen once a process, and a test before may have chosen another: the desktop is played in a
  // process of its own, which runs this test alone.
  [[noreturn]] void PlayOnDesktop(const std::function<void()>& steps) {
    StartDesktop();
    if (!HasFatalFailure()) steps();
    StopDesktop();
    // Such a process reports nothing itself: what failed is told on its error stream, which the test shows.
    const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
    for (int part = 0; part < result.total_part_count(); ++part) {
      const testing::TestPartResult& failure = result.GetTestPartResult(part);
      if (failure.failed())
        std::cerr << failure.file_name() << ':' << failure.line_number() << ": " << failure.message() << '\n';
    }
    std::_Exit(HasFailure() ? 1 : 0);
  }

  void StartDesktop() {
    for (const char* program : {"Xvfb", "openbox", "xdotool"}) {
      ASSERT_EQ(std::system(fmt::format("command -v {} >/dev/null", program).c_str()), 0)
          << program << " is missing: scripts/setup installs it";
    }
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const std::string screen = fmt::format("{}x{}x24", GetParam().x, GetParam().y);
    Spawn({"Xvfb", "-displayfd", std::to_string(ready[1]), "-screen", "0", screen, "-nolisten", "tcp"});
    close(ready[1]);
    std::string number;
    for (char digit; read(ready[0], &digit, 1) == 1 && digit != '\n';) number += digit;
    close(ready[0]);
    ASSERT_FALSE(number.empty()) << "Xvfb could not open a screen";
    setenv("DISPLAY", (":" + number).c_str(), /*overwrite=*/1);
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
    std::ofstream(folder / "rc.xml") << R"(<?xml version="1.0"?>
<openbox_config xmlns="http://openbox.org/3.4/rc"><keyboard>
  <keybind key="W-F11"><action name="ToggleFullscreen"/></keybind>
  <keybind key="W-Down"><action name="Iconify"/></keybind>
</keyboard></openbox_config>
)";
    Spawn({"openbox", "--config-file", (folder / "rc.xml").string()});
  }

  void StopDesktop() {
    display.reset();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
      kill(*child, SIGTERM);
      waitpid(*child, nullptr, 0);
    }
    children.clear();
  }

  void Spawn(const std::vector<std::string>& words) {
    std::vector<char*> arguments;
    arguments.reserve(words.size() + 1);
    for (const std::string& word : words) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);
    pid_t child = 0;
    ASSERT_EQ(posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ), 0) << words[0];
    children.push_back(child);
  }

  // The window manager answers in its own time, so the window is watched against the clock, not frames.
  bool Await(const std::function<bool()>& condition, std::chrono::seconds patience = std::chrono::seconds(20)) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (std::chrono::steady_clock::now() < deadline) {
      if (display) display->PollEvents();
      if (condition()) return true;
      usleep(10'000);
    }
    return false;
  }

  void Settle() {
    Await([] { return false; }, std::chrono::seconds(1));
  }

  static void Keys(const char* keys) { ASSERT_EQ(std::system(fmt::format("xdotool key {}", keys).c_str()), 0); }

  static SDL_Window* Window() { return SDL_GL_GetCurrentWindow(); }

  static Box Framed() {
    Frame frame;
    SDL_GetWindowBordersSize(Window(), &frame.top, &frame.left, &frame.bottom, &frame.right);
    Box box;
    SDL_GetWindowPosition(Window(), &box.x, &box.y);
    SDL_GetWindowSize(Window(), &box.width, &box.height);
    return {box.x - frame.left, box.y - frame.top, box.width + frame.left + frame.right,
            box.height + frame.top + frame.bottom};
  }

  bool IsOnScreen() const {
    const Box box = Framed();
    return box.x >= 0 && box.y >= 0 && box.x + box.width <= GetParam().x && box.y + box.height <= GetParam().y;
  }

  static bool Has(Uint32 flag) { return (SDL_GetWindowFlags(Window()) & flag) != 0; }

  ScratchFolder folder;
  std::vector<pid_t> children;
  std::optional<Display> display;

  void EndFullScreenEveryWay();
};

TEST_P(DesktopTest, TheWindowStaysOnTheScreenWhicheverWayFullScreenEnds) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(PlayOnDesktop([this] { EndFullScreenEveryWay(); }), testing::ExitedWithCode(0), "");
}

void DesktopTest::EndFullScreenEveryWay() {
  display.emplace(Display::Options{});
  ASSERT_TRUE(Await([] {
    int top = 0;
    return SDL_GetWindowBordersSize(Window(), &top, nullptr, nullptr, nullptr) == 0 && top > 0;
  })) << "the window manager did not frame the window";
  ASSERT_TRUE(Await([&] { return IsOnScreen(); })) << "opened off the screen";
  EXPECT_TRUE(Await([] { return WindowFocus::Has(); })) << "given the focus, yet not seen";

  SDL_MaximizeWindow(Window());
  EXPECT_TRUE(Await([&] { return Has(SDL_WINDOW_MAXIMIZED) && IsOnScreen(); })) << "maximised off the screen";
  SDL_RestoreWindow(Window());
  ASSERT_TRUE(Await([&] { return !Has(SDL_WINDOW_MAXIMIZED); }));

  Screen::SetResolution(GetParam().x, GetParam().y, /*fullScreen=*/true);
  EXPECT_TRUE(Await([&] { return Framed() == Box{0, 0, GetParam().x, GetParam().y}; }))
      << "full screen is not the display";

  Keys("super+F11");
  EXPECT_TRUE(Await([&] { return !Screen::IsFullScreen() && !Has(SDL_WINDOW_FULLSCREEN); }))
      << "the window manager's end of full screen went unnoticed";
  ASSERT_TRUE(Await([&] { return IsOnScreen(); })) << "back from full screen off the screen";
  Settle();
  const Box left = Framed();

  Keys("super+Down");
  ASSERT_TRUE(Await([&] { return Has(SDL_WINDOW_MINIMIZED); }));
  SDL_RestoreWindow(Window());
  ASSERT_TRUE(Await([&] { return !Has(SDL_WINDOW_MINIMIZED) && Has(SDL_WINDOW_SHOWN); }));
  Settle();
  EXPECT_FALSE(Has(SDL_WINDOW_FULLSCREEN));
  EXPECT_EQ(Framed(), left) << "not brought back as the player left it";
}

INSTANTIATE_TEST_SUITE_P(Screens, DesktopTest,
                         testing::Values(glm::ivec2(800, 600), glm::ivec2(1024, 600), glm::ivec2(1920, 1080)),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.x, size.param.y); });

}  // namespace
