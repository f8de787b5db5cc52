// One player's whole game, in the hands of a script.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/log.hpp"
#include "base/signal.hpp"
#include "wire/definition/protocol.hpp"

class Display;
class Game;
struct SharedState;

struct ClientOptions {
  std::string server;
  std::filesystem::path home;     // lies in the journey's folder
  std::filesystem::path shots;    // no pictures when empty
  std::string size = "1280x720";  // of the pictures, as WIDTHxHEIGHT
  uint32_t seed = 1;
  // Game time follows the steady clock, and nothing waits for an answer or a download.
  bool realTime = false;
  bool verbose = false;
};

// "1920x1080" as width and height; nothing for anything else.
std::optional<std::pair<int, int>> PictureSize(std::string_view size);

class Client {
 public:
  // Seconds of game time that a step waits, unless it is told otherwise.
  static constexpr float usualPatience = 20;

  explicit Client(ClientOptions options);
  ~Client();

  void Start();
  bool IsRunning() const { return game != nullptr; }
  // Ends the game, and prints the errors that nobody expected. False when there were any.
  bool Finish();

  // Game time stands still before each frame for as long as an answer or a download is on its way. In real time, a
  // frame waits for its moment instead.
  void RunFrame();
  void RunSeconds(float seconds);
  // Runs frames until `obstacle` answers with an empty text. When patience runs out, the step fails with its answer.
  void Await(const std::function<std::string()>& obstacle, float seconds = 0);
  // Game time stands still while the connections go on, until `obstacle` answers with an empty text. When that takes
  // longer than the sandbox ever should, the step fails with its answer.
  void Hold(const std::function<std::string()>& obstacle);
  // Whether the sandbox has cut every connection since the last frame.
  bool WasEverythingCut() const;

  void TakePicture(const std::string& name);
  void ShowFailure();
  // Forgives the errors so far that hold the text. False when there are none.
  bool Forgive(std::string_view text);

  const ClientOptions options;
  std::string place;  // of the current step
  float patience = usualPatience;
  std::map<Definition::Protocol, int> sentRequests;
  std::vector<std::string> openedAddresses;
  std::string rememberedText;  // of a node whose text the script cannot know beforehand

 private:
  void Hear(Log::Level level, std::string_view text);
  void Settle();
  void Pace();

  SharedState& shared;
  std::mutex errorsMutex;
  std::map<std::string, std::string> errors;  // with the place where each first came
  Log::Sink previousSink;
  std::vector<Subscription> subscriptions;
  std::unique_ptr<Game> game;
  std::unique_ptr<Display> display;
  std::chrono::steady_clock::time_point nextFrame;  // in real time
  int64_t cutsBeforeFrame = 0;
};
