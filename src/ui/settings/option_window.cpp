/*
 * Runs the settings window in two forms: in the lobby, with language, account, recommender and
 * coupon, and in a battle, with the control mode and the sizes of its controls. A change is
 * written to the preferences or sent to the server, and `RefreshInfo` then draws the window from
 * what is stored. Battle changes reach the fight through the `BattleOptions` signals. Linking an
 * account is the longest path: a request, an answer that may ask which account to keep, and
 * finally a return to the title scene.
 */
#include "ui/settings/option_window.hpp"

#include "content/global_propertie.hpp"
#include "content/platform/resolution.hpp"
#include "content/platform/support_mail.hpp"
#include "content/preference_keys.hpp"
#include "content/sound/sound_manager.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/world.hpp"
#include "engine/services/preferences.hpp"
#include "engine/ui/label.hpp"
#include "net/connections.hpp"
#include "net/lobby_signals.hpp"
#include "net/pushes.hpp"
#include "net/requests/chat.hpp"
#include "net/requests/profile.hpp"
#include "net/requests/session.hpp"
#include "net/server_message.hpp"
#include "ui/dialogs/confirm_box.hpp"
#include "ui/dialogs/input_box.hpp"
#include "ui/help/help_ui.hpp"
#include "ui/settings/battle_options.hpp"
#include "ui/settings/language_window.hpp"
#include "ui/settings/recommender_window.hpp"
#include "ui/text/language.hpp"
#include "ui/text/localization.hpp"
#include "ui/widgets/looks.hpp"
#include "ui/windows/lobby_menus.hpp"

using Definition::ConnectType;
using Definition::Protocol;

namespace {

// A switch that the server does not send leaves the button as it is.
void FollowContentSwitch(Node& button, const std::string& key) {
  if (ServerMessage::instance->enableContentMap.contains(key)) button.SetShown(ServerMessage::IsContentEnabled(key));
}

std::string AccountCaption(const std::string& nickName, int level) {
  return Format("{0}(Lv{1})\n{2}", nickName, level, Localization("Basic/Use"));
}

}  // namespace

void OptionWindow::OnAttach() {
  SetInstance();
  // Only the lobby's window listens. The one in battle is opened by a direct call to `Init`, and
  // account answers pass it by.
  if (mode != Mode::MainScene) return;
  Listen(Lobby::Opened(LobbyMenu::Option), [this](int) { Init(Mode::MainScene); });
  Listen(ServerMessage::accountConnected, &OptionWindow::ResutConnectAccount);
  Listen(ServerMessage::accountLinkAbandoned, [this] { RefreshLobbyOptions(); });
  // Refusals of other requests arrive here too and must not touch the account button.
  Listen(ServerMessage::answerRefused, [this](Protocol answer) {
    if (answer == Protocol::RESULT_ACCOUNT_CONNECT) RefreshLobbyOptions();
  });
  Listen(ServerMessage::signedIn, &OptionWindow::GiveLinkBackIfLost);
  Listen(ServerMessage::recommendInfoReceived, &OptionWindow::OpenRecommenderWindow);
  Listen(ServerMessage::recommenderEntered, &OptionWindow::OpenEnterRecommender);
}

void OptionWindow::OnHide() {
  VyrWindow::OnHide();
  // Moving a slider only sets preference values; the save is made once, when the window hides.
  Preferences::SaveInBackground();
}

void OptionWindow::Init(Mode newMode) {
  // Set before `RefreshInfo`, which picks the set of options to draw by the mode.
  mode = newMode;
  node().Show();
  GlobalMethod::OpenFunc(node(), false);
  RefreshInfo();
}

void OptionWindow::MessageClose() {
  GlobalMethod::CloseFunc(node(), false);
  // Raised only from a battle, where the selected hero has to take up the speed of its control
  // mode.
  if (mode == Mode::InGame) BattleOptions::closed.Raise();
}

void OptionWindow::RefreshInfo() {
  BackgroundSoundSlider->SetValue(SoundManager::instance->backGroundVolume);
  EffectSoundSlider->SetValue(SoundManager::instance->effectVolume);
  ResolutionSlider->SetValue(static_cast<float>(GlobalMethod::CustomResolusion()));
  if (mode == Mode::InGame) {
    RefreshBattleOptions();
  } else {
    RefreshLobbyOptions();
  }
}

// Lights exactly one of two buttons.
void OptionWindow::MarkChoice(std::string_view first, std::string_view second, bool isFirst) {
  node().Find(first)->Find("On")->SetShown(isFirst);
  node().Find(second)->Find("On")->SetShown(!isFirst);
}

void OptionWindow::RefreshBattleOptions() {
  const bool isSemiAuto = Preferences::GetInt(Keys::IsSemiAuto, 1) == 1;
  // Hands the stored choice to the running battle, which is why `ChooseSemiAuto` needs only to
  // save and refresh. Semi-auto is on until the player has chosen.
  GlobalPropertie::instance->isSemiAuto = isSemiAuto;
  MarkChoice("Skill/BtnSkillYes", "Skill/BtnSkillNo", isSemiAuto);

  const bool hasStick = Preferences::GetInt(Keys::ControlMode) == static_cast<int>(ControlMode::JoyPad);
  MarkChoice("ControlMode/BtnJoypad", "ControlMode/BtnTouch", hasStick);
  // The sliders shape the on-screen stick and its buttons, so in touch mode they are hidden and
  // their values left alone.
  const auto offer = [&](std::string_view name, const BattleOptions::Measure& measure) {
    const auto slider = node().Find<Slider>(name);
    slider->node().SetShown(hasStick);
    if (hasStick) slider->SetValue(measure.Stored());
  };
  offer("JoypadSizeSlider", BattleOptions::joypadSize);
  offer("JoypadXSlider", BattleOptions::joypadX);
  offer("JoypadYSlider", BattleOptions::joypadY);
  offer("SkillButtonSizeSlider", BattleOptions::skillButtonSize);
}

void OptionWindow::RefreshLobbyOptions() {
  node().Find<Label>("Right/BtnLanguage/CurLanguageText")->SetText(LanguageLabel(Language::Current()));
  FollowContentSwitch(*node().Find("Right/BtnRecommend"), "EnableRecommender");
  FollowContentSwitch(*node().Find("Right/BtnCoupon"), "EnableCouponAOS");

  Node& btnGoogle = *node().Find("Right/BtnGoogle");
  node().Find("Right/BtnApple")->Hide();
  btnGoogle.Show();
  const ConnectType signedInBy = ServerMessage::instance->connectType;
  // An account held by the device alone can still be linked, so its button is live; one already
  // signed in by Google sees it disabled. With any other sign-in the button's state is left as it
  // was.
  if (signedInBy == ConnectType::GoogleToken || signedInBy == ConnectType::DeviceID) {
    GlobalMethod::EnableButton(btnGoogle, signedInBy == ConnectType::DeviceID, true);
  }
}

void OptionWindow::MessageResolution() {
  // Slider values are truncated to a preset, so a move from 1.2 to 1.7 stays at preset 1 and
  // starts nothing.
  if (Truncate(ResolutionSlider->value()) != GlobalMethod::CustomResolusion())
    Restart(SetResolutionCo_, SetResolutionCo());
}

Routine OptionWindow::SetResolutionCo() {
  // Waits for the finger to lift, so that the resolution does not change at every step of a drag.
  // The slider is read again afterwards, and a drag that came back to the saved preset ends
  // without any change.
  co_await Until([] { return Input::TouchCount() == 0; });
  const int preset = Truncate(ResolutionSlider->value());
  if (preset == GlobalMethod::CustomResolusion()) co_return;
  // Saved first, because the next call applies the saved preset.
  GlobalMethod::SetCustomResolusion(preset);
  GlobalMethod::ChangeSavedResolutionAndFrame();
}

void OptionWindow::MessageBackgroundSoundChange(float volume) { SoundManager::instance->BackgroundVolume(volume); }

void OptionWindow::MessageEffectSoundChange(float volume) { SoundManager::instance->EffectVolume(volume); }

void OptionWindow::MessageHelp() { GlobalMethod::LoadHelpUI(HelpUI::Page::Control); }

void OptionWindow::ChooseControlMode(ControlMode controlMode) {
  BattleOptions::controlModeChosen.Raise(controlMode);
  // Must be stored before `RefreshInfo`, which reads the mode back from the preferences.
  Preferences::SetInt(Keys::ControlMode, static_cast<int>(controlMode));
  RefreshInfo();
}

void OptionWindow::ChooseSemiAuto(bool isOn) {
  Preferences::SetInt(Keys::IsSemiAuto, isOn ? 1 : 0);
  RefreshInfo();
}

void OptionWindow::MessageJoypadSize(float size) { BattleOptions::joypadSize.Set(size); }

void OptionWindow::MessageJoypadX(float x) { BattleOptions::joypadX.Set(x); }

void OptionWindow::MessageJoypadY(float y) { BattleOptions::joypadY.Set(y); }

void OptionWindow::MessageSkillButtonSize(float size) { BattleOptions::skillButtonSize.Set(size); }

void OptionWindow::MessageLanguage() { Lobby::Opened(LobbyMenu::Language).Raise(0); }

void OptionWindow::MessageSendMail() {
  const auto& player = *ServerMessage::instance;
  SupportMail::Compose(Localization("Code/OptionWindow_SendMailTitle"),
                       Localization("Code/OptionWindow_SendMailWriteHere") +
                           SupportMail::Signature(player.clientInfo.nickName, player.clientInfo.uID) +
                           Format("\nClient version: {0}", player.clientVersion));
}

void OptionWindow::Link(std::string_view button) {
  // Disabled while the link is open, so that it is not asked for twice. A refused, abandoned or
  // lost link gives the button back through `RefreshLobbyOptions`.
  GlobalMethod::EnableButton(*node().Find(button), false, true);
  ServerMessage::RequestConnectAccount(FirstTry);
}

// A link whose answer went down with the connection has none to wait for.
void OptionWindow::GiveLinkBackIfLost() {
  // A request routine that still runs will see to the link itself, so the button stays as it is.
  if (ServerMessage::instance->RequestConnectAccountCo_) return;
  if (!GameSocket::instance().Awaits(Protocol::RESULT_ACCOUNT_CONNECT)) RefreshLobbyOptions();
}

// Sends the same request again with the player's decision, and the answer returns to
// `ResutConnectAccount`.
void OptionWindow::ChooseAccount(ConnectMode choice) {
  ServerMessage::RequestConnectAccount(choice);
  node().Find("AccountSelectWindow")->Hide();
}

void OptionWindow::ResutConnectAccount(const MsgStruct::RESULT_ACCOUNT_CONNECT& answer) {
  constexpr int linked = 0;
  // Zero is success here, despite the field's name; any other value means that the player must
  // choose between two accounts.
  if (answer.isSuccess == linked) {
    ConfirmBox::NotifyAndThen(Localization("ConfirmBox/AccountConnectSuccess"),
                              [](QueryType) { SuccessAccountConnectCB(); });
    // Saved at once, without waiting for the player to answer the notice.
    Preferences::SetInt(Keys::LoginType, static_cast<int>(ConnectType::GoogleToken));
    return;
  }
  // The player may have closed the settings while the link waited, and must still be asked.
  if (!node().IsShown()) {
    Init(Mode::MainScene);
    // `Init` has just redrawn the lobby options and so enabled the button for a device account,
    // but the link is still undecided.
    GlobalMethod::EnableButton(*node().Find("Right/BtnGoogle"), false, true);
  }
  const auto& own = ServerMessage::instance->clientInfo;
  Node& accountSelectWindow = *node().Find("AccountSelectWindow");
  accountSelectWindow.Find<Label>("BtnPrevious/PreviousAccountText")
      ->SetText(AccountCaption(answer.anotherAccountNickName, answer.anotherAccountLevel));
  accountSelectWindow.Find<Label>("BtnCurrent/CurrentAccountText")
      ->SetText(AccountCaption(own.nickName, own.accountLevel));
  accountSelectWindow.Show();
}

// The chat rooms go with the account, the guild's above all; the title enters those of the other one. Nothing that the
// old account asked may go out under the new one, though a connection that is down keeps what it holds when closed.
void OptionWindow::SuccessAccountConnectCB() {
  GameSocket& game = GameSocket::instance();
  const auto leave = [](SocketClient& connection) {
    connection.TCPCloseSocket();
    connection.ForgetRequests();
  };
  leave(game);
  // A chat connection that was never set up is left alone.
  if (ChattingSocket::IsInitInstance()) leave(ChattingSocket::instance());
  if (GuildChattingSocket::IsInitInstance()) leave(GuildChattingSocket::instance());
  ServerMessage::DropHeldChatLines();
  game.IsLogin = game.hasSignedIn = false;  // or the title would go on with the old account
  // Comes last, when the old account's requests and sign-in marks are already gone.
  World::LoadScene({"Title"});
}

// Opens nothing itself: the window appears when the answer raises `recommendInfoReceived`.
void OptionWindow::MessageRecommend() { ServerMessage::RequestRecommendInfo(); }

void OptionWindow::OpenRecommenderWindow(const std::string& recommenderName, int32_t recommendCount) {
  node().Find<RecommenderWindow>("RecommenderWindow")->Init(recommenderName, recommendCount);
}

void OptionWindow::OpenEnterRecommender(int32_t result, const std::string& recommenderName) {
  node().Find<RecommenderWindow>("RecommenderWindow")->ResultEnterRecommend(result, recommenderName);
}

void OptionWindow::MessageCoupon() {
  // The box hands the typed text to `EnterCoupon`, which sends it on unchanged and leaves the
  // judgement to the server.
  InputBox::instance->Init(EnterCoupon, Localization("ConfirmBox/안내"), Localization("ConfirmBox/EntereCoupon"));
}

void OptionWindow::EnterCoupon(const std::string& code) { ServerMessage::RequestEnterCoupone(code); }
