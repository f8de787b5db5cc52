#include "engine/platform/display.hpp"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include "engine/platform/events.hpp"
#include "engine/platform/screen.hpp"
#include "engine/platform/window_focus.hpp"
#include "engine/platform/window_manager.hpp"
#include "engine/platform/window_rules.hpp"
#include "engine/render/render_target.hpp"
#include "engine/render/renderer.hpp"

namespace {

constexpr int smoothSamples = 4;

[[noreturn]] void Fail(std::string_view what) { throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError())); }

// The driver stays loaded until the program ends: Mesa, once unloaded, leaves memory behind that reads as leaked.
void StartVideo(bool offscreen) {
  if (SDL_WasInit(SDL_INIT_VIDEO)) return;
  if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
  // The close button may have to ask first, so it must not quit by itself.
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("Cannot open a display");
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  if (SDL_GL_LoadLibrary(nullptr) != 0) Fail("Cannot load OpenGL ES 3");
}

SDL_Window* OpenWindow(const Display::Options& options) {
  StartVideo(options.offscreen);
  // SDL falls back on drawing unseen, which nobody who asked for a window wants.
  if (!options.offscreen && !SDL_GetHint(SDL_HINT_VIDEODRIVER) &&
      SDL_GetCurrentVideoDriver() == std::string_view("offscreen")) {
    throw std::runtime_error("Cannot open a window: there is no display");
  }
  SDL_Window* window =
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                       options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) Fail("Cannot open a window with OpenGL ES 3");
  return window;
}

WindowRules::Box BoxOf(SDL_Window* window) {
  WindowRules::Box box;
  SDL_GetWindowPosition(window, &box.x, &box.y);
  SDL_GetWindowSize(window, &box.width, &box.height);
  return box;
}

WindowRules::Box DisplayBox(SDL_Window* window, bool isUsable) {
  const int display = std::max(SDL_GetWindowDisplayIndex(window), 0);
  SDL_Rect bounds;
  const int failed = isUsable ? SDL_GetDisplayUsableBounds(display, &bounds) : SDL_GetDisplayBounds(display, &bounds);
  if (failed != 0) return BoxOf(window);
  return {.x = bounds.x, .y = bounds.y, .width = bounds.w, .height = bounds.h};
}

WindowRules::Frame FrameOf(SDL_Window* window) {
  WindowRules::Frame frame;
  if (SDL_GetWindowBordersSize(window, &frame.top, &frame.left, &frame.bottom, &frame.right) != 0) return {};
  return frame;
}

bool IsMinimised(SDL_Window* window) { return (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) != 0; }

// SDL lists a display's modes largest first, once for each pixel format and refresh rate.
std::vector<Screen::Resolution> ModesOf(SDL_Window* window) {
  std::vector<Screen::Resolution> modes;
  const int display = SDL_GetWindowDisplayIndex(window);
  for (int index = SDL_GetNumDisplayModes(display) - 1; index >= 0; --index) {
    SDL_DisplayMode mode;
    if (SDL_GetDisplayMode(display, index, &mode) != 0) continue;
    const Screen::Resolution resolution{mode.w, mode.h};
    if (modes.empty() || modes.back() != resolution) modes.push_back(resolution);
  }
  return modes;
}

// A graphics driver that is unloaded leaves its lasting allocations behind, which the leak checker blames on us.
void KeepLibrariesLoaded() {
  std::vector<std::string> libraries;
  const auto note = [](dl_phdr_info* library, size_t, void* list) {
    static_cast<decltype(libraries)*>(list)->emplace_back(library->dlpi_name);
    return 0;
  };
  dl_iterate_phdr(note, &libraries);
  for (const std::string& library : libraries) dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

SDL_GLContext OpenContext(SDL_Window* window) {
  const SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) Fail("Cannot get an OpenGL ES 3 context");
  SDL_GL_SetSwapInterval(1);
  KeepLibrariesLoaded();
  return context;
}

bool IsSoftwareRenderer() {
  const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return name.find("llvmpipe") != name.npos || name.find("softpipe") != name.npos;
}

// The interface always gets every pixel of the window; the cameras may get a smaller picture of their own.
class FrameTargets {
 public:
  explicit FrameTargets(int samples) : samples(samples) {}

  const RenderTarget& Draw(Renderer& renderer) {
    const RenderTarget& whole = Sized(frame, Screen::FittedSize());
    const bool isLimited = Screen::Size() != Screen::FittedSize();
    renderer.DrawFrame(isLimited ? Sized(scene, Screen::Size()) : whole, whole);
    return whole;
  }

 private:
  const RenderTarget& Sized(std::optional<RenderTarget>& target, glm::ivec2 size) const {
    if (!target || target->size != size) target.emplace(size, samples);
    return *target;
  }

  int samples;
  std::optional<RenderTarget> scene, frame;
};

}  // namespace

struct Display::Parts {
  explicit Parts(const Options& options)
      : window(OpenWindow(options), SDL_DestroyWindow), offscreen(options.offscreen) {
    if (offscreen) return;
    FitWindow(/*isPlaced=*/true);
    // A window manager may keep a new window from the front, and then says nothing of the focus until it comes there.
    WindowFocus::Begin((SDL_GetWindowFlags(window.get()) & SDL_WINDOW_INPUT_FOCUS) != 0);
  }

  void FollowWindowSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
    Screen::SetWindowSize(size);
  }

  // The whole display, at its own mode: the picture is stretched to it, so no mode need change. A window without a
  // display stays as it was made.
  void FollowFullScreen() {
    if (offscreen) return;
    if (isFullScreen && IsFullScreenEndedElsewhere()) Screen::EndFullScreen();
    if (Screen::IsFullScreen() == isFullScreen) return;
    isFullScreen = Screen::IsFullScreen();
    hasCovered = false;
    if (isFullScreen && !HasWindowManager(*window)) CoverDisplay();
    SDL_SetWindowFullscreen(window.get(), isFullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (isFullScreen) return;
    RestoreWindow();
    FitWindow(/*isPlaced=*/true);
  }

  // The least window is read again on another display, and the window is put on the screen once its frame is known.
  void FollowDesktop() {
    if (offscreen) return;
    const int display = SDL_GetWindowDisplayIndex(window.get());
    const WindowRules::Frame frame = FrameOf(window.get());
    if (display == lastDisplay && frame == lastFrame) return;
    const bool isPlaced = frame != lastFrame;
    lastDisplay = display;
    lastFrame = frame;
    FitWindow(isPlaced);
  }

  // A window manager may end full screen by itself, which SDL does not notice: it would make the window full screen
  // again when it is next restored. A full-screen window that no longer covers the display, once it has, was let go.
  bool IsFullScreenEndedElsewhere() {
    if (IsMinimised(window.get())) return false;
    const bool covers = BoxOf(window.get()) == DisplayBox(window.get(), /*isUsable=*/false);
    hasCovered |= covers;
    return hasCovered && !covers;
  }

  // The least window fits the usable area, so that a maximised window shows its title bar; and a placed window lies
  // on that area, its frame and all.
  void FitWindow(bool isPlaced) {
    const WindowRules::Box usable = DisplayBox(window.get(), /*isUsable=*/true);
    const WindowRules::Frame frame = FrameOf(window.get());
    const glm::ivec2 least = WindowRules::LeastSize(usable, frame, {Display::leastWidth, Display::leastHeight});
    SDL_SetWindowMinimumSize(window.get(), least.x, least.y);
    const Uint32 held = SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED;
    if (!isPlaced || (SDL_GetWindowFlags(window.get()) & held) != 0) return;
    const WindowRules::Box box = BoxOf(window.get());
    const WindowRules::Box fitted = WindowRules::Fitted(box, usable, frame);
    if (fitted == box) return;
    SDL_SetWindowSize(window.get(), fitted.width, fitted.height);
    SDL_SetWindowPosition(window.get(), fitted.x, fitted.y);
  }

  // Without a window manager nobody grows a full-screen window, though SDL then takes it to be the display's size and
  // would draw a display's worth into the corner of the window. So the window covers the display first itself, and
  // remembers where it was, since SDL would otherwise bring it back as large as the display. A window manager would
  // take that size for the window's own, and bring it back so when it ends full screen.
  void CoverDisplay() {
    const WindowRules::Box bounds = DisplayBox(window.get(), /*isUsable=*/false);
    windowed = BoxOf(window.get());
    SDL_SetWindowPosition(window.get(), bounds.x, bounds.y);
    SDL_SetWindowSize(window.get(), bounds.width, bounds.height);
  }

  void RestoreWindow() {
    if (!windowed) return;
    SDL_SetWindowSize(window.get(), windowed->width, windowed->height);
    SDL_SetWindowPosition(window.get(), windowed->x, windowed->y);
    windowed.reset();
  }

  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window;
  bool offscreen;
  bool isFullScreen = false;
  bool hasCovered = false;                   // whether the full-screen window has been seen on the whole display
  std::optional<WindowRules::Box> windowed;  // where the window stood before it covered the display
  int lastDisplay = -1;
  WindowRules::Frame lastFrame;
  std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{OpenContext(window.get()), SDL_GL_DeleteContext};
  Renderer renderer;
  // Smooth edges would cost a software renderer half its frames, so there only stills get them.
  FrameTargets live{IsSoftwareRenderer() ? 0 : smoothSamples};
};

Display::Display(const Options& options) : parts(std::make_unique<Parts>(options)) {
  Screen::SetResolutions(ModesOf(parts->window.get()));
  parts->FollowWindowSize();
}

Display::~Display() = default;

bool Display::PollEvents() {
  parts->FollowFullScreen();
  parts->FollowDesktop();
  parts->FollowWindowSize();
  return PumpEvents(*parts->window);
}

void Display::Draw() {
  parts->live.Draw(parts->renderer).Present((Screen::WindowSize() - Screen::FittedSize()) / 2.f);
  SDL_GL_SwapWindow(parts->window.get());
}

Picture Display::Screenshot() { return FrameTargets(smoothSamples).Draw(parts->renderer).Read(true); }

Picture Display::Photograph(const Camera& camera, int width, int height) {
  const RenderTarget still({width, height}, smoothSamples);
  parts->renderer.DrawAlone(camera, still);
  return still.Read(false);
}

int Display::DrawCalls() const { return Gl::drawCalls; }

// With an X display but no session bus, SDL's attempt to reach one leaves a block behind in the bus's library.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so"; }
