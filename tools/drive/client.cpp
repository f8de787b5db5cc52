/*
 * Runs the game one frame at a time for a driving script. Each frame first waits until pending
 * work is done, or for its turn in real time, then moves the shared clock on and steps the game.
 * Await and RunSeconds are built on that frame, while Hold passes real time without playing any.
 * Errors that the game logs are gathered along the way and decide the result of Finish.
 */
#include "tools/drive/client.hpp"

#include <charconv>
#include <thread>

#include "app/game.hpp"
#include "engine/bundles/download.hpp"
#include "engine/platform/display.hpp"
#include "engine/services/opener.hpp"
#include "engine/services/preferences.hpp"
#include "engine/time/clock.hpp"
#include "engine/time/random.hpp"
#include "net/connections.hpp"
#include "tools/drive/nodes.hpp"
#include "tools/drive/script.hpp"
#include "tools/drive/shared_state.hpp"

namespace {

using namespace std::chrono_literals;
using RealClock = std::chrono::steady_clock;

// The division rounds down, so one tick is added to keep a second of frames from falling short of
// a second. With 10 ticks and 3 frames, 3 ticks each would give 9, while 4 give 12.
constexpr int64_t ticksPerFrame = TimeSpan::TicksPerSecond / Time::framesPerSecond + 1;
// Real time that a single Hold may take before its obstacle becomes a Failure.
constexpr auto longestSilence = 30s;
// Nobody knows that a push is on its way, so a wait that has run out grants it some frames of real time.
constexpr int graceFrames = 50;
// With 50 frames this adds about a second of real time to a wait that has run out.
constexpr auto graceFrameTime = 20ms;
constexpr auto frameLength = RealClock::duration(1s) / Time::framesPerSecond;
// As in the game's own loop, a machine that is further behind than this plays slower rather than not at all.
constexpr int mostFramesBehind = 8;

// Rounds to the nearest frame, so a time shorter than half a frame yields none.
int FramesIn(float seconds) { return static_cast<int>(std::lround(seconds * Time::framesPerSecond)); }

}  // namespace

// `options` must be initialised before `shared`, which takes its path from it, because `given` has
// been moved from by then. The handlers capture this object, so it must stay where it is while
// they are set.
Client::Client(ClientOptions given) : options(std::move(given)), shared(SharedState::Map(options.home.parent_path())) {
  previousSink = Log::SetSink([this](Log::Level level, std::string_view text) { Hear(level, text); });
  WallClock::SetSource([this] { return shared.UtcNow(); });
  subscriptions.push_back(SocketClient::messageSent.Connect([this](auto protocol) { ++sentRequests[protocol]; }));
  // Failures that the connection swallows go through the log, so that Hear counts them like other
  // errors.
  subscriptions.push_back(SocketClient::failureSwallowed.Connect([](auto what) { Log::Error("{}", what); }));
}

// The display and the game go first, while the clock and the log still lead here. Afterwards both
// are unhooked, since they would otherwise call into a destroyed object.
Client::~Client() {
  display.reset();
  game.reset();
  WallClock::SetSource({});
  Log::SetSink(previousSink);
}

void Client::Start() {
  if (IsRunning()) throw Failure("the game is running already");
  // Seeded before the game is constructed, so that random numbers drawn during construction repeat
  // as well.
  Random::Seed(options.seed);
  game = std::make_unique<Game>(GameOptions{options.server, options.home});
  Opener::SetLauncher([this](const std::string& address) { openedAddresses.push_back(address); });
  // Without this, Pace would take the time before the start for lag and hurry through the first
  // frames.
  nextFrame = RealClock::now();
  RunFrame();
}

bool Client::Finish() {
  display.reset();
  // The game is destroyed before the errors are looked at, so those logged while it shuts down
  // count too.
  game.reset();
  const std::lock_guard lock(errorsMutex);
  for (const auto& [error, where] : errors) fmt::print(stderr, "{}: the game logged: {}\n", where, error);
  return errors.empty();
}

void Client::Hear(Log::Level level, std::string_view text) {
  const std::lock_guard lock(errorsMutex);
  if (options.verbose) fmt::print(stderr, "    {}\n", text);
  if (level == Log::Level::Error) errors.emplace(text, place);
}

// Returns whether there was an error to drop, so a caller can tell an expected error from one that
// never came.
bool Client::Forgive(std::string_view text) {
  const std::lock_guard lock(errorsMutex);
  return std::erase_if(errors, [&](const auto& error) { return Holds(error.first, text); }) > 0;
}

void Client::Settle() {
  // A save of the preferences takes as long as the disk does, so game time stands still for it too, and the same
  // journey plays the same frames on a busy machine.
  Hold([this] {
    // The download is pumped first on each call, so it moves on even while something else is the
    // obstacle. A stall set in the shared state lifts the wait for replies, as frames could
    // otherwise not go on during it.
    const bool isBusy =
        Download::Pump(1ms) || (ServerMessage::IsBusy() && !shared.isStalled) || Preferences::IsSaving();
    return isBusy ? "the sandbox does not answer" : "";
  });
}

// The obstacle is asked before any sleep, so nothing is lost when there is none. Replies are
// pumped here because no frame runs meanwhile, and the last reason becomes the text of the
// Failure.
void Client::Hold(const std::function<std::string()>& obstacle) {
  const auto deadline = RealClock::now() + longestSilence;
  for (std::string reason; !(reason = obstacle()).empty();) {
    if (RealClock::now() > deadline) throw Failure(reason);
    std::this_thread::sleep_for(100us);
    ServerMessage::Pump();
  }
}

bool Client::WasEverythingCut() const { return shared.cuts != cutsBeforeFrame; }

void Client::Pace() {
  const auto now = RealClock::now();
  // After a long delay the next frame is due at most 8 frame lengths ago. The following frames
  // then run without sleeping until that is made up, and the rest of the delay is given up.
  nextFrame = std::max(nextFrame + frameLength, now - mostFramesBehind * frameLength);
  std::this_thread::sleep_until(nextFrame);
}

void Client::RunFrame() {
  if (!IsRunning()) throw Failure("the game is not running: \"start\" it first");
  options.realTime ? Pace() : Settle();
  // The count is noted before the step, so WasEverythingCut tells whether a cut has come since.
  // The clock moves before the step as well, so the game sees the new time in this frame.
  cutsBeforeFrame = shared.cuts;
  shared.utcTicks += ticksPerFrame;
  game->Step();
}

void Client::RunSeconds(float seconds) {
  for (int left = FramesIn(seconds); left > 0; --left) RunFrame();
}

void Client::Await(const std::function<std::string()>& obstacle, float seconds) {
  // RunFrame throws here with the message about starting the game, before the obstacle can look at
  // a game that is not there.
  if (!IsRunning()) RunFrame();
  for (int left = FramesIn(seconds > 0 ? seconds : patience);; --left) {
    const std::string reason = obstacle();
    if (reason.empty()) return;
    // A wait of 60 frames plays them at full speed, then 50 more with a pause before each, and
    // fails at -50. The obstacle is asked before each frame and once after the last.
    if (left <= -graceFrames) throw Failure(reason);
    if (left <= 0) std::this_thread::sleep_for(graceFrameTime);
    RunFrame();
  }
}

// Accepts exactly WIDTHxHEIGHT with both sides from 64 to 8192, such as 1280x720. "1280", "1280x"
// and "1280x720p" give nothing, and a negative number fails the range test.
std::optional<std::pair<int, int>> PictureSize(std::string_view size) {
  constexpr int smallest = 64, largest = 8192;
  int width = 0, height = 0;
  const char* begin = size.data();
  const char* end = begin + size.size();
  const auto [afterWidth, widthError] = std::from_chars(begin, end, width);
  if (widthError != std::errc{} || afterWidth == end || *afterWidth != 'x') return std::nullopt;
  const auto [afterHeight, heightError] = std::from_chars(afterWidth + 1, end, height);
  if (heightError != std::errc{} || afterHeight != end) return std::nullopt;
  if (std::min(width, height) < smallest || std::max(width, height) > largest) return std::nullopt;
  return std::pair{width, height};
}

void Client::TakePicture(const std::string& name) {
  if (options.shots.empty() || !IsRunning()) return;
  // Created at the first picture and kept for later ones, so a run without pictures never opens a
  // display.
  if (!display) {
    const auto [width, height] = PictureSize(options.size).value_or(std::pair{1280, 720});
    display = std::make_unique<Display>(Display::Options{.width = width, .height = height, .offscreen = true});
  }
  std::filesystem::create_directories(options.shots);
  display->Screenshot().SavePng(options.shots / (name + ".png"));
}

void Client::ShowFailure() {
  if (!IsRunning()) return;
  // The text is printed before the picture is tried, so it is out even if the drawing fails.
  fmt::print(stderr, "In the scene {}, the player sees:\n{}", World::SceneName(), DescribeScreen());
  Guarded("the picture of the failure", [&] { TakePicture("failure"); });
}
