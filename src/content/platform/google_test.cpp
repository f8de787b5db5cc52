/*
 * Runs a sign-in with the game service and logs its steps in a label. `MessageStartLogin` leads to
 * `OnGoogleConnectResult`, at once or through the callback. A confirmed success starts
 * `ReadAuthCodeCo`, which waits for the network and then for the server auth code.
 */
#include "content/platform/google_test.hpp"

#include "base/format.hpp"
#include "engine/bundles/download.hpp"
#include "engine/services/device.hpp"
#include "engine/services/game_service.hpp"
#include "engine/services/settings.hpp"

namespace {

constexpr int toleratedFailures = 2;
constexpr float retrySeconds = 3;
constexpr float waitSeconds = 0.15f;

}  // namespace

void GoogleTest::MessageStartLogin() {
  GameService& service = GameService::Current();
  service.Activate({.requestIdToken = true, .requestServerAuthCode = true});
  if (service.IsAuthenticated()) return OnGoogleConnectResult(true, "authenticated");
  AddText("Google Login");
  // The answer may come when this component is gone, so the callback checks a `Ref` to it first.
  service.Authenticate([self = Ref<GoogleTest>(this)](bool success, const std::string& msg) {
    if (self) self->OnGoogleConnectResult(success, msg);
  });
}

void GoogleTest::MessageGetToken() {
  const GameService& service = GameService::Current();
  // The two tokens appear just as present or not, so that their values stay out of the label.
  const std::string identity = Format(" /UserID: {0} /IdToken: {1} /ServerAuthCode: {2}", service.UserId(),
                                      !service.IdToken().empty(), !service.ServerAuthCode().empty());
  statText->SetText(identity);
  AddText("MessageGetToken" + identity);
}

void GoogleTest::MessageAchievementUI() {
  AddText("MessageAchievementUI");
  GameService::Current().ShowAchievements();
}

void GoogleTest::AddText(const std::string& addText) { statText->SetText(statText->text() + addText + "\n"); }

void GoogleTest::OnGoogleConnectResult(bool success, const std::string& msg) {
  AddText(Format("OnGoogleConnectResult:{0}, msg:{1}", success, msg));
  // Ends the reading that an earlier result began, so that two do not poll side by side.
  codeReading.Stop();
  // The count before this result is compared and shown. Failures in a row show 0, 1 and 2; the
  // fourth finds 3, which is more than 2, and is reported as failed. A success starts the count
  // again at 0.
  const int earlierFailures = std::exchange(loginFailedCount, success ? 0 : loginFailedCount + 1);

  if (success && GameService::Current().IsAuthenticated()) {
    AddText("Google Login success!");
    codeReading = Start(ReadAuthCodeCo());
  } else if (!success && earlierFailures > toleratedFailures) {
    AddText("Google Login failed!");
  } else {
    AddText(success ? "Google Login Faile!" : Format("loginFailedCount : {0}", earlierFailures));
    Start(WaitLoginCo());
  }
}

Routine GoogleTest::WaitLoginCo() {
  co_await Seconds(waitSeconds);
  AddText("WaitLogin");
}

Routine GoogleTest::ReadAuthCodeCo() {
  AddText("ActionServerAuthCodeLoaded");
  co_await NetworkCheckCo();
  // Has no limit of its own: it asks every 3 seconds until the code is there or a new result stops
  // it.
  while (GameService::Current().ServerAuthCode().empty()) {
    AddText(Format("internetReachability : {0}", Device::IsNetworkReachable()));
    co_await Seconds(retrySeconds);
  }
  AddText(GameService::Current().UserId() + " /googleGetToken: received");
}

Routine GoogleTest::NetworkCheckCo() {
  std::string state;
  // Being connected is not enough: the file must read exactly "OK", so a page put in its place
  // does not pass. The 3 second pause follows an error; another text is fetched again without it.
  while (state != "OK") {
    AddText("Network check");
    const Download download(Settings::Get("reachabilityFile"));
    co_await NextFrame();
    co_await Until([&] { return download.IsDone(); });
    if (!download.Error().empty()) co_await Seconds(retrySeconds);
    state = download.Bytes();
  }
  AddText("Network State " + state);
}
