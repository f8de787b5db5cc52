/*
 * Draws the battle menu and routes each entry to its window. Init repaints the three level gates
 * and then the badges, so a rise in account level shows the next time the menu opens. Both arenas
 * enter through EnterLadder, which tests a content switch before it closes this menu and starts
 * the ladder window. Guild war goes through a lobby signal, and survival opens its window
 * directly.
 */
#include "lobby/modes/battle_window.hpp"

#include "content/tables/global_data.hpp"
#include "engine/ui/button.hpp"
#include "lobby/arena/arena_info_window.hpp"
#include "lobby/arena/elite_arena_info_window.hpp"
#include "lobby/hud/main_scene_ui.hpp"
#include "lobby/modes/survival_info_window.hpp"
#include "net/server_message.hpp"
#include "ui/dialogs/confirm_box.hpp"
#include "ui/dialogs/restricted_content.hpp"
#include "ui/player/look_ups.hpp"
#include "ui/text/localization.hpp"
#include "ui/windows/lobby_menus.hpp"

namespace {

// These limits are passed as the default of the config lookup, one for each LimitLevel key.
constexpr int defaultArenaLevel = 5;
constexpr int defaultEliteArenaLevel = 10;
constexpr int defaultGuildWarLevel = 15;

constexpr Color lockedColor = Color::Bytes(77, 77, 77);
constexpr Color cardColor = Color::Bytes(206, 185, 141);
constexpr Color captionColor = Color::Bytes(247, 233, 205);

}  // namespace

// The lobby can ask for the menu or for either arena by signal. Those requests run the same
// handlers as the buttons, so the content switch applies to both ways in.
void BattleWindow::OnAttach() {
  instance = this;
  Listen(Lobby::Opened(LobbyMenu::Battle), &BattleWindow::Init);
  Listen(Lobby::Opened(LobbyMenu::Arena), &BattleWindow::MessageEnterArena);
  Listen(Lobby::Opened(LobbyMenu::EliteArena), &BattleWindow::MessageEnterEliteArena);
}

void BattleWindow::Init() {
  node().Show();
  CheckGuildWarLimitLevel();
  CheckArenaLimitLevel();
  CheckEliteArenaLimitLevel();

  // The gates are painted before this test because they don't need the HUD. Without a HUD only the
  // badges are left out.
  const Ref<MainSceneUI> hud = MainSceneUI::instance;
  if (!hud) return;
  hud->ShowNewIcon(*btnArena, GlobalMethod::IsNewArena());
  hud->ShowNewIcon(*btnEliteArena, GlobalMethod::IsNewEliteArena());
  hud->ShowNewIcon(*btnGuildWar, ServerMessage::instance->guildWarInfo.availableReward);
}

void BattleWindow::CheckArenaLimitLevel() { CheckLimitLevel(*btnArena, "LimitLevelArena", defaultArenaLevel); }

void BattleWindow::CheckEliteArenaLimitLevel() {
  CheckLimitLevel(*btnEliteArena, "LimitLevelEliteArena", defaultEliteArenaLevel);
}

void BattleWindow::CheckGuildWarLimitLevel() {
  CheckLimitLevel(*btnGuildWar, "LimitLevelGuildWar", defaultGuildWarLevel);
}

// The limit itself is enough: with a limit of 5, level 5 opens the button, while level 4 leaves it
// locked with 5 on the lock.
void BattleWindow::CheckLimitLevel(Node& button, const std::string& configKey, int defaultLimit) const {
  const int limit = GlobalData::instance->ConfigAttributeMapToInt(configKey, defaultLimit);
  EnableButton(button, ServerMessage::instance->clientInfo.accountLevel >= limit, limit);
}

// Can run again on the same button, so it sets every colour for both states. The limit is read
// only when the button is locked.
void BattleWindow::EnableButton(Node& buttonGo, bool isEnable, int limitLevel) const {
  buttonGo.Get<Button>()->SetEnabled(isEnable);
  buttonGo.Get<Image>()->color = isEnable ? cardColor : lockedColor;
  buttonGo.Find<Image>("Image")->color = isEnable ? Colors::white : lockedColor;
  buttonGo.Find<Label>("Text")->color = isEnable ? captionColor : lockedColor;

  // The lock of an earlier call goes first, otherwise repeated openings would stack copies. It is
  // found by name, so a copy has to keep the name IconLock.
  if (const Ref<Node> oldLock = buttonGo.Find("IconLock")) oldLock->Destroy();
  if (isEnable) return;
  const Ref<Node> lock = iconLock->Copy(buttonGo);
  lock->Find<Label>("LimitLevelText")->SetText(Localization("Code/BattleWindow_LevelOpen", limitLevel));
  lock->Show();
}

// An entry can also be asked for while the menu is closed.
void BattleWindow::StepAside() {
  // A menu that is already hidden is left alone, so that a signal can lead straight to an entry
  // window.
  if (node().IsShown()) GlobalMethod::CloseFunc(node());
}

// A switched-off entry ends in a notice with this menu still open, as the menu steps aside only
// after the test.
void BattleWindow::EnterLadder(const std::string& contentSwitch, LadderWindow& ladder) {
  if (!ServerMessage::IsContentEnabled(contentSwitch)) {
    return ConfirmBox::Notify(Localization("ConfirmBox/아레나_열수없음"));
  }
  StepAside();
  ladder.Init();
}

// The window is dereferenced before the switch is tested, so it has to be attached even where the
// arena is switched off.
void BattleWindow::MessageEnterArena() { EnterLadder("EnableArena", *ArenaInfoWindow::instance); }

void BattleWindow::MessageEnterEliteArena() { EnterLadder("EnableEliteArena", *EliteArenaInfoWindow::instance); }

void BattleWindow::MessageEnterGuildWar() {
  if (!PassesContentSwitch("EnableGuildWar")) return;
  // Membership is looked at only once the content switch has passed. Members go on by signal,
  // others are sent to the guild menu after the notice.
  if (ServerMessage::IsGuildMember()) return Lobby::Opened(LobbyMenu::GuildWar).Raise(0);

  // The guild menu shows the list of guilds, or the one that the player has applied to.
  ConfirmBox::NotifyAndThen(Localization("ConfirmBox/NoGuildMustJoinGuild"),
                            [self = Ref<BattleWindow>(this)](QueryType) {
                              // The answer may come after this window is gone, hence the Ref in
                              // the capture. The guild menu opens either way.
                              if (self) self->StepAside();
                              Lobby::Opened(LobbyMenu::Guild).Raise(0);
                            });
}

void BattleWindow::MessageEnterSurvival() {
  StepAside();
  SurvivalInfoWindow::instance->Init();
}
