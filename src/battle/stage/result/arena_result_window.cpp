/*
 * Shows the outcome of an arena battle once the server message arrives. Init clears the battle
 * display and the window's previous contents, then ScreenDirectionCo waits out the slow motion
 * before it fills in and opens the panel. The mode saved by Init decides where MessageConfirm
 * leads.
 */
#include "battle/stage/result/arena_result_window.hpp"

#include "battle/stage/hud/ingame_ui.hpp"
#include "battle/units/battle_methods.hpp"
#include "content/bundles/asset_bundle_loader.hpp"
#include "content/global_propertie.hpp"
#include "content/tables/global_data.hpp"
#include "engine/services/game_service.hpp"
#include "engine/services/settings.hpp"
#include "engine/time/tween.hpp"
#include "net/requests/arena.hpp"
#include "net/requests/chat.hpp"
#include "ui/text/localization.hpp"

using namespace Definition;
using ServerMessage::ArenaOutcome;

namespace {

constexpr Color winColor = Color::Bytes(255, 195, 0);
constexpr Color lossColor = Color::Bytes(165, 0, 212);

}  // namespace

void ArenaResultWindow::OnAttach() { Listen(ServerMessage::arenaEnded, &ArenaResultWindow::Init); }

void ArenaResultWindow::SetInstance() {
  instance = this;
  ui->Hide();
}

void ArenaResultWindow::Init(const ArenaOutcome& outcome) {
  mode = outcome.mode;
  IngameUI::instance->ClearForResult();
  node().Show();
  winGo->Hide();
  loseGo->Hide();
  ui->Hide();
  // ShowWin writes a count only above 1, so an earlier one has to be cleared here.
  rewardCountText->SetText("");
  Start(ScreenDirectionCo(outcome));
}

// Takes the outcome by value: the routine goes on after Init has returned, when a reference to the
// event's data might no longer be valid.
Routine ArenaResultWindow::ScreenDirectionCo(ArenaOutcome outcome) {
  co_await GlobalMethod::SlowMotionCo();
  outcome.isWin ? ShowWin(outcome) : ShowLoss(outcome.getScore);
  ServerMessage::chatLinePosted.Raise(Localization(outcome.isWin ? "Message/YouWin" : "Message/YouLose"),
                                      ChatType::System);
  // The panel opens at nine tenths of its size and grows to full size in 0.24 seconds.
  ui->SetLocalScale({0.9f, 0.9f, 1});
  ui->Show();
  Tween::Scale(ui, Vec3(1), 0.24f).Eased(Ease::OutExpo);
}

void ArenaResultWindow::ShowWin(const ArenaOutcome& outcome) {
  getPointTxt->SetText(Format("+ {0}", outcome.getScore));
  getPointTxt->color = winColor;
  // The row is looked up even for item ID 0, so the lookup has to accept it. The icon is then left
  // blank.
  const std::string& iconName = GlobalData::instance->ItemAttributeMap(outcome.rewardItemID).iconName;
  rewardItemIcon->SetSprite(outcome.rewardItemID != 0 ? AssetBundleLoader::LoadSprite(iconName) : Sprite());
  if (outcome.rewardItemCount > 1) rewardCountText->SetText(Format("x{0}", outcome.rewardItemCount));
  winGo->Show();
  AchivementIncreseArenaWinner();
}

void ArenaResultWindow::ShowLoss(int getScore) {
  // Printed as it comes, without the plus sign a win puts in front.
  getPointTxt->SetText(ToText(getScore));
  getPointTxt->color = lossColor;
  loseGo->Show();
}

void ArenaResultWindow::AchivementIncreseArenaWinner() {
  GameService& service = GameService::Current();
  // Counted only for a player signed in to the game service; the achievement's ID comes from the
  // settings.
  if (service.IsAuthenticated()) service.IncrementAchievement(Settings::Get("ACHIVEMENT_ARENA_WINNER"), 1);
}

void ArenaResultWindow::MessageConfirm() {
  // Any other mode, such as the None held before Init, leaves the window where it is.
  if (mode == Mode::Arena) GlobalPropertie::instance->LoadScene(Mode::MainScene, LobbyMenu::Arena);
  if (mode == Mode::EliteArena) GlobalPropertie::instance->LoadScene(Mode::MainScene, LobbyMenu::EliteArena);
}
