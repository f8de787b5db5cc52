// The vendor's game service: sign-in, achievements and leaderboards.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// The local provider signs in only when the setting "gameServiceToken" is given, and writes all else to the log.
class GameService {
 public:
  struct Configuration {
    bool requestIdToken = false;
    bool requestServerAuthCode = false;
  };
  using SignInDone = std::function<void(bool success, const std::string& message)>;
  using Done = std::function<void(bool success)>;

  static GameService& Current();
  // Nothing restores a fresh local provider.
  static void SetProvider(std::unique_ptr<GameService> provider);

  virtual ~GameService() = default;

  virtual void Activate(const Configuration& configuration) = 0;
  // Completions may run before the call returns.
  virtual void Authenticate(SignInDone done) = 0;
  virtual bool IsAuthenticated() const = 0;
  virtual std::string UserId() const = 0;
  virtual std::string IdToken() const = 0;
  virtual std::string ServerAuthCode() const = 0;

  virtual void ReportProgress(const std::string& achievement, double percent) = 0;
  virtual void IncrementAchievement(const std::string& achievement, int steps) = 0;
  virtual void ReportScore(const std::string& leaderboard, int64_t score, Done done) = 0;
  virtual void ShowAchievements() = 0;
  virtual void ShowLeaderboard() = 0;
};
