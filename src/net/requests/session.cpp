#include "net/requests/session.hpp"

#include <fmt/format.h>

#include <cctype>

#include "content/global_propertie.hpp"
#include "content/platform/info_log.hpp"
#include "content/platform/sign_in.hpp"
#include "content/platform/store_pages.hpp"
#include "content/platform/support_mail.hpp"
#include "engine/services/device.hpp"
#include "engine/services/settings.hpp"
#include "net/connections.hpp"
#include "net/lobby_signals.hpp"
#include "net/request.hpp"
#include "net/requests/chat.hpp"
#include "net/requests/guild.hpp"
#include "net/requests/guild_war.hpp"
#include "net/server_message.hpp"
#include "net/state_fill.hpp"
#include "ui/dialogs/temp_confirm_box.hpp"
#include "ui/text/language.hpp"
#include "ui/windows/window_stack.hpp"

namespace ServerMessage {
namespace {

using namespace MsgStruct;
using Definition::ConnectType;
using Definition::ErrorCode;

constexpr int32_t kOsType = 1;
constexpr int32_t kLoginType = 1;
constexpr int32_t kHostInMaintenance = 0;
constexpr int32_t kHostWantsUpdate = 2;
constexpr int kGuildWarAccountLevel = 15;
constexpr float kLogOutSeconds = 0.5f;  // for the logout to leave before the next connect

// These dialogs may come before the downloaded terms, so they read the built-in ones, and each has a text of its
// own to fall back on. Their titles are the same in every language.
std::string Or(std::string text, std::string fallback) { return text.empty() ? fallback : text; }
constexpr const char* kNoticeTitle = "Notice";
constexpr const char* kErrorTitle = "Error";
constexpr const char* kLoginFailTitle = "Login fail";

void Announce(const std::string& title, const std::string& text, AnswerFn then = {}) {
  TempConfirmBox::instance()->Init(std::move(then), BtnType::Confirm, title, text);
}

void OpenInstallPageCo(QueryType) {
  GlobalMethod::OpenInstallPage();
  GlobalMethod::QuitGame();
}

std::string MaintenanceNotice(const RESULT_HELLO_SERVER_HOST& answer) {
  const auto now = DateTime::Parse(answer.serverTime);
  const auto end = DateTime::Parse(answer.maintenanceEndTime);
  const TimeSpan left = now && end ? *end - *now : TimeSpan();
  return Or(Language::EarlyText("ConfirmBox/점검중안내", "", left.Hours(), left.Minutes()),
            Format("It is during the inspection. \nRemaining inspection time:{0:n0} minutes", left.TotalMinutes()));
}

void ResultHelloServer(const RESULT_HELLO_SERVER_HOST& answer) {
  HostSocket::instance().CloseSocket();
  hostAnswered.Raise();
  if (answer.nResult == kHostWantsUpdate) {
    return Announce(kNoticeTitle,
                    Language::EarlyText("ConfirmBox/NewVersionDownload", "Please download the new version."),
                    OpenInstallPageCo);
  }
  if (answer.nResult == kHostInMaintenance) Announce(kNoticeTitle, MaintenanceNotice(answer));
  if (answer.strServerIP.empty() || answer.strServerIP == "0") return;

  instance->cdnNumber = answer.iCdnVersion;
  instance->cdnAdress = answer.cdnAdress;
  ConnectGameServer(answer.strServerIP);
  ConnectChatServer(answer.strServerIP);
}

void ResultClientVersionInfo(const RESPONE_CLIENT_VERSION_INFO& answer) {
  if (instance->cdnNumber == 0) instance->cdnNumber = answer.iCdnVersion;
  const auto result = static_cast<ErrorCode>(answer.nResult);
  if (result == ErrorCode::LOGIN_CDN_SUCCESS) return RequestAccountLogin();

  const std::string term = "ErrorCode/" + EnumName(result);
  const std::string text = Or(Language::HasTerm(term) ? Language::EarlyText(term, "") : "",
                              "The client version is incorrect.Please download a new client from the store.");
  Announce(kErrorTitle, text, OpenInstallPageCo);
  GlobalMethod::AddInfoText(Format("[ERROR] {0} : {1}", answer.cmdCommand, text), GlobalMethod::LogType::Error, true);
}

bool TakesPartInGuildWar() {
  return IsContentEnabled("EnableGuildWar", false) && instance->clientInfo.accountLevel >= kGuildWarAccountLevel &&
         instance->guildUserInfo.guildUID != 0;
}

// The account signs in again after its connection came back: the server may have put it out of its guild meanwhile,
// with a push that went down with the connection.
bool HasLostGuildMeanwhile(const RESPONSE_ACCOUNT_LOGIN& snapshot) {
  const bool isSameAccount = GameSocket::instance().IsLogin && snapshot.clientInfo.uID == instance->clientInfo.uID;
  return isSameAccount && instance->guildUserInfo.guildUID != 0 && snapshot.guildUserInfo.guildUID == 0;
}

void SignIn(const RESPONSE_ACCOUNT_LOGIN& snapshot) {
  SetServerTime(snapshot.serverTime);
  // Left as that push would leave it: the player is told, and the guild's room and views close.
  if (HasLostGuildMeanwhile(snapshot)) ApplyGuildPermission(snapshot.guildUserInfo);
  FillPlayerState(snapshot);

  GameSocket& game = GameSocket::instance();
  if (game.IsLogin || game.hasSignedIn) game.AllResendMsgSend();
  game.IsLogin = game.hasSignedIn = true;
  // A player who only reads needs the sign-in too, since the chat server hears only players signed in where it is
  // read; so the connection comes back by itself, while the window is in front, until the player signs out, switches
  // accounts or quits.
  game.staysOpen = true;
  SendHeldChatLines();
  if (TakesPartInGuildWar()) RequestGuildWarInfo();
  if (GlobalPropertie::instance) signedIn.Raise();
  GuildChattingSocket::instance().StartConnect();
}

void ShowBan(const ClientInfo& account) {
  const std::string address = Settings::Get("supportAddress");
  const std::string text =
      Format("{0}'s account has been blocked. For more information, please contact us at ", account.nickName) + address;
  const std::string subject = Format("{0}'s account has been blocked", account.nickName);
  const std::string body = "Please fill in this section." + SupportMail::Signature(account.nickName, account.uID);
  Announce(kErrorTitle, text, [=](QueryType) { SupportMail::Compose(subject, body); });
}

void OfferReLogin();

Routine ReLoginCo() {
  RequestAccountLogOut();
  co_await Seconds(kLogOutSeconds);
  if (instance->connectType == ConnectType::GoogleToken) {
    co_await GlobalMethod::GetGoogleToken();
    // The player closed the failure dialog: the sign-in is tried again only when the player says so.
    if (instance->loginToken.empty()) co_return OfferReLogin();
  }
  GameSocket::instance().StartConnect();
}

void ReLoginCB(QueryType queryType) {
  if (queryType == QueryType::Yes) instance->Restart(instance->ReLoginCo_, ReLoginCo());
}

void OfferReLogin() {
  const std::string text =
      Language::EarlyText("ConfirmBox/로그인실패_재접속", "Login failed.\nDo you want to reconnect?");
  TempConfirmBox::instance()->Init(ReLoginCB, BtnType::YesOrNo, kLoginFailTitle, text);
}

// The server reads nothing for the player on this connection any more, so it is closed, keeping what waits: the next
// request, the retry of what is parked or the focus connects and signs in anew, and that goes out after the sign-in.
void SignOutForMaintenance() {
  GameSocket& game = GameSocket::instance();
  game.IsLogin = false;
  game.CloseSocket();
}

void ResultAccountLogin(Nexo::buffer& answer) {
  using enum eOBJECT_RESULT;
  GameSocket::instance().staysOpen = false;  // until the sign-in holds, or a refusal would be asked again and again
  switch (eOBJECT_RESULT{answer.get_front<uint32_t>(SMESSAGE_HEAD::bodyPosition)}) {
    case SUCCESS: return SignIn(answer.extract<RESPONSE_ACCOUNT_LOGIN>());
    case BANNED_MEMBER: return ShowBan(answer.extract<RESPONSE_BEN_ACCOUNT_INFO>().clientInfo);
    case ACCESS_DENIED: return SignOutForMaintenance();
    case ALEADY_EXIST:
    case NOT_EXIST:
    case NOT_READY:
    case TIME_OUT:
    case EXPIRED:
    case MEMBER_FULL:
    case INVALID_MEMBER:
    case INVALID_PASSWORD:
    case CANCEL:
    case LOGIC_ERROR:
    case INVALID_ARGUMENT: return;
    default: return OfferReLogin();
  }
}

void ResultAccountConnect(const RESULT_ACCOUNT_CONNECT& answer) { accountConnected.Raise(answer); }

Routine RequestConnectAccountCo(int32_t connectMode) {
  instance->loginToken.clear();
  instance->gameCenterAuth.signature.clear();
  GlobalMethod::InitGoolgeConfig();
  co_await GlobalMethod::GetGoogleToken();
  // The player closed the failure dialog, and links again by asking again.
  if (instance->loginToken.empty()) co_return accountLinkAbandoned.Raise();
  Ask(REQUEST_ACCOUNT_CONNECT{.token = instance->loginToken,
                              .deviceID = Device::UniqueIdentifier(),
                              .connectMode = connectMode,
                              .connectType = ConnectType::GoogleID,
                              .gameCenterAuth = instance->gameCenterAuth},
      ResultAccountConnect, Overlay::Dark);
}

}  // namespace

void RequestHelloServerHost() {
  HostSocket::instance().Send(REQUEST_HELLO_SERVER_HOST{.nOsType = kOsType, .nClientVersion = Driver::clientVersion},
                              Protocol::RESULT_HELLO_SERVER_HOST, Reading<RESULT_HELLO_SERVER_HOST>(ResultHelloServer),
                              true);
}

void RequestClientVersionInfo() {
  Ask(REQUEST_CLIENT_VERSION_INFO{.iClientInfo = Driver::clientVersion, .iOSType = kOsType}, ResultClientVersionInfo,
      Overlay::Dark);
}

void RequestAccountLogin() {
  // It would sign out the device that took the account over, which only the player may choose.
  if (GameSocket::instance().isTakenOver) return;
  REQUEST_ACCOUNT_LOGIN request{.LoginType = kLoginType,
                                .ClientVersion = Driver::clientVersion,
                                .ConnetType = instance->connectType,
                                .DeviceID = Device::UniqueIdentifier()};
  if (instance->connectType == ConnectType::Apple) request.gameCenterAuth = instance->gameCenterAuth;
  if (instance->connectType == ConnectType::GoogleToken) request.Token = instance->loginToken;
  GameSocket::instance().Send2(std::move(request), Protocol::RESPONSE_ACCOUNT_LOGIN, ResultAccountLogin, true);
}

void RequestAccountLogOut() { GameSocket::instance().Send2(REQUEST_ACCOUNT_LOGOUT{}); }

void RequestConnectAccount(int32_t connectMode) {
  instance->Restart(instance->RequestConnectAccountCo_, RequestConnectAccountCo(connectMode));
}

std::string EscapeURL(std::string_view text) {
  constexpr std::string_view kPlainMarks = "-_.~";
  std::string escaped;
  for (const char letter : text) {
    const auto byte = static_cast<unsigned char>(letter);
    const bool isPlain = std::isalnum(byte) || kPlainMarks.find(letter) != kPlainMarks.npos;
    escaped += isPlain ? std::string(1, letter) : fmt::format("%{:02X}", byte);
  }
  return escaped;
}

}  // namespace ServerMessage
