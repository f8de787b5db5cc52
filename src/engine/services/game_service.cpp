/*
 * Provides a local game service that signs in from settings and logs the rest, and holds the one
 * provider in use. Activate stores which tokens are wanted, Authenticate takes the token, and the
 * token getters answer from both. Current makes the local provider on demand when none is set.
 */
#include "engine/services/game_service.hpp"

#include "base/log.hpp"
#include "engine/services/settings.hpp"

namespace {

class LocalGameService : public GameService {
 public:
  void Activate(const Configuration& wanted) override { configuration = wanted; }

  void Authenticate(SignInDone done) override {
    // Read only here, so a token that is set or cleared later counts after the next sign-in.
    token = Settings::Get("gameServiceToken");
    if (done) done(IsAuthenticated(), IsAuthenticated() ? "authenticated" : "no game-service token is set");
  }

  bool IsAuthenticated() const override { return !token.empty(); }
  std::string UserId() const override { return IsAuthenticated() ? Settings::Get("gameServiceUser") : ""; }
  // Empty until Activate has asked for it, even when signed in.
  std::string IdToken() const override { return configuration.requestIdToken ? token : ""; }
  std::string ServerAuthCode() const override { return configuration.requestServerAuthCode ? token : ""; }

  void ReportProgress(const std::string& achievement, double percent) override {
    Log::Info("game service: achievement {} is at {}%", achievement, percent);
  }

  void IncrementAchievement(const std::string& achievement, int steps) override {
    Log::Info("game service: achievement {} advances by {}", achievement, steps);
  }

  void ReportScore(const std::string& leaderboard, int64_t score, Done done) override {
    Log::Info("game service: score {} on {}", score, leaderboard);
    if (done) done(IsAuthenticated());
  }

  void ShowAchievements() override { Log::Info("game service: the local provider has no achievements view"); }
  void ShowLeaderboard() override { Log::Info("game service: the local provider has no leaderboard view"); }

 private:
  Configuration configuration;
  std::string token;
};

std::unique_ptr<GameService> currentProvider;

}  // namespace

GameService& GameService::Current() {
  if (!currentProvider) currentProvider = std::make_unique<LocalGameService>();
  return *currentProvider;
}

// The earlier provider is destroyed here, so references that Current gave out before must not be
// used again. Null makes the next Current build a local provider.
void GameService::SetProvider(std::unique_ptr<GameService> provider) { currentProvider = std::move(provider); }
