/*
 * Runs two retry loops on the shared instance: one for the sign-in token, one for the lost server.
 * GetGoogleToken clears the token, starts the service's sign-in and waits; OnGoogleConnectResult
 * then either starts ReadTokenCo, which fills the token, or schedules another try. Failures of
 * both kinds go through MayRetry, which opens a dialog once there are too many. Closing that
 * dialog ends in GetGoogleTokenCB, which raises signInsClosed and so releases the waiting
 * GetGoogleToken. ReConnectCB starts ReConnectCo, which tries the socket for a while and falls
 * back to ReConnectPopup, whose button starts it again.
 */
#include "content/platform/sign_in.hpp"

#include "content/loading_window.hpp"
#include "content/platform/info_log.hpp"
#include "content/preference_keys.hpp"
#include "content/title_scene.hpp"
#include "engine/services/device.hpp"
#include "engine/services/game_service.hpp"
#include "engine/services/preferences.hpp"
#include "net/connections.hpp"
#include "net/server_message.hpp"
#include "ui/dialogs/confirm_box.hpp"
#include "ui/dialogs/temp_confirm_box.hpp"
#include "ui/global_method.hpp"
#include "ui/text/language.hpp"
#include "ui/text/localization.hpp"

namespace GlobalMethod {
namespace {

constexpr int toleratedFailures = 2;
constexpr float signInRetrySeconds = 1;
constexpr float tokenRetrySeconds = 2;
constexpr float gameCenterPatienceSeconds = 10;

// Ten attempts of 7 seconds and a last wait of 5 make 75 seconds before the player is asked again.
constexpr int reconnectAttempts = 10;
constexpr float connectSeconds = 7;
constexpr float giveUpSeconds = 5;

std::string& LoginToken() { return ServerMessage::instance->loginToken; }

// The box asks one question at a time: one that took the failure's place, once it is gone, has closed the failure too.
Routine WatchFailureCo() {
  // GetGoogleTokenCB raises this count. If it is unchanged once the box is gone, no answer came
  // through, and the failure is closed from here; otherwise GetGoogleToken would wait on.
  const int closed = instance->signInsClosed;
  co_await Until([] { return !TempConfirmBox::IsInit() || !TempConfirmBox::instance()->node().IsShown(); });
  if (instance->signInsClosed == closed) GetGoogleTokenCB(QueryType::No);
}

// Counts a failure. After too many, the player is asked, and it is up to the answer to go on.
bool MayRetry() {
  // Sign-in and token reading share this count: the first and second failure allow another try,
  // the third opens the box.
  if (++instance->loginFailedCount <= toleratedFailures) return true;
  TempConfirmBox::instance()->Init(GetGoogleTokenCB, BtnType::Confirm, Language::RawText("ConfirmBox/확인"),
                                   "The netword status is unstable. Please check the netword status.");
  instance->Start(WatchFailureCo());
  return false;
}

Routine ReadTokenCo() {
  AddInfoText("ActionServerAuthCodeLoaded");
  co_await Until(Device::IsNetworkReachable);
  LoginToken() = GameService::Current().IdToken();
  AddInfoText("Token read");

  // The service can be signed in before its token is there. From a count of 0, the token is read
  // at once and again after 2, 4 and 6 seconds; if it is still empty then, the box opens and the
  // reading ends.
  while (LoginToken().empty()) {
    AddInfoText(Format("internetReachability : {0}, loginFailedCount : {1}", Device::IsNetworkReachable(),
                       instance->loginFailedCount));
    co_await Seconds(tokenRetrySeconds);
    LoginToken() = GameService::Current().IdToken();
    if (LoginToken().empty() && !MayRetry()) co_return;
  }
}

Routine RetrySignInCo() {
  co_await Seconds(signInRetrySeconds);
  co_await GetGoogleToken();
}

Routine ReConnectCo() {
  const auto isConnected = [] { return GameSocket::instance().IsConnected(); };
  instance->reConnectCount = 0;
  instance->isConnecting = true;
  if (LoadingWindow::instance) LoadingWindow::instance->Init(true, Localization("ConfirmBox/서버_연결중"));

  while (!isConnected() && instance->reConnectCount < reconnectAttempts) {
    ++instance->reConnectCount;
    GameSocket::instance().StartConnect();
    co_await Seconds(connectSeconds);
    if (!isConnected()) continue;
    instance->isConnecting = false;
    if (LoadingWindow::instance) LoadingWindow::instance->CloseWindow();
    co_return;
  }
  co_await Seconds(giveUpSeconds);
  // This has to be cleared before the popup, because ReConnectPopup returns at once while it is
  // set.
  instance->isConnecting = false;
  ReConnectPopup();
}

}  // namespace

// The ID token has to be asked for at activation, since it is what ReadTokenCo takes as the login
// token.
void InitGoolgeConfig() { GameService::Current().Activate({.requestIdToken = true}); }

Routine GetGoogleToken() {
  AddInfoText("GetGoogleToken");
  // A token left from before would end the wait below at once.
  LoginToken().clear();
  GameService& service = GameService::Current();
  if (service.IsAuthenticated() && !service.IdToken().empty()) {
    OnGoogleConnectResult(true, "authenticated");
  } else {
    AddInfoText("Google Login");
    service.Authenticate(OnGoogleConnectResult);
  }
  // The count is noted as the wait begins, so only a dialog closed after that ends it without a
  // token.
  co_await Until(
      [closed = instance->signInsClosed] { return !LoginToken().empty() || instance->signInsClosed != closed; });
}

void OnGoogleConnectResult(bool success, const std::string& msg) {
  AddInfoText(Format("OnGoogleConnectResult:{0}, msg:{1}", success, msg));
  // A reading begun by an earlier result must not go on writing the token beside the new one.
  instance->tokenReading.Stop();
  if (!success || !GameService::Current().IsAuthenticated()) return WaitNGetGoogleToken();
  AddInfoText("Google Login success!");
  instance->tokenReading = instance->Start(ReadTokenCo());
}

void WaitNGetGoogleToken() {
  if (MayRetry()) instance->Restart(instance->signInRetry, RetrySignInCo());
}

// The answer itself does not matter. The count starts again from 0, pending work stops so that no
// late retry reopens the box, and the raised signInsClosed ends the wait in GetGoogleToken.
void GetGoogleTokenCB(QueryType) {
  instance->loginFailedCount = 0;
  instance->signInRetry.Stop();
  instance->tokenReading.Stop();
  ++instance->signInsClosed;
}

Routine KeepGettingGoogleToken() {
  do {
    co_await GetGoogleToken();
  } while (LoginToken().empty());
}

Routine GetGameCenterToken() {
  AddInfoText("GetGameCenterToken");
  LoginToken().clear();
  // Emptied first, so that only a signature that arrives during the wait ends it early; otherwise
  // it ends after 10 seconds.
  ServerMessage::instance->gameCenterAuth.signature = "";
  co_await Until([end = Time::RealNow() + gameCenterPatienceSeconds] {
    return !ServerMessage::instance->gameCenterAuth.signature.empty() || Time::RealNow() >= end;
  });
}

void ReStartCB(QueryType) {
  if (GameSocket::instance().IsLogin) return;
  ServerMessage::instance->connectType = Definition::ConnectType::None;
  // The stored login type is reset along with the one in memory, so the title does not pick up the
  // old way of signing in.
  Preferences::SetInt(Keys::LoginType, 0);
  if (TitleScene::instance) TitleScene::instance->StartOver();
}

void ReConnectPopup() {
  if (instance->isConnecting) return;
  if (LoadingWindow::instance) LoadingWindow::instance->CloseWindow();
  ConfirmBox::Notify(Localization("ConfirmBox/서버_연결끊어짐"), [] { ReConnectCB(QueryType::Yes); });
}

void ReConnectCB(QueryType answer) {
  // Restart replaces a reconnection that is still running, so there is one loop at a time.
  if (answer == QueryType::Yes) instance->Restart(instance->reconnecting, ReConnectCo());
}

}  // namespace GlobalMethod
