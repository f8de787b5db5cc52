/*
 * Shows a guild war battle's result as soon as the server message arrives. Init works out the
 * score, reports it to the quests and opens the panel, and MessageConfirm leaves for the lobby.
 */
#include "battle/stage/result/guild_war_result_window.hpp"

#include "battle/stage/hud/ingame_ui.hpp"
#include "content/global_propertie.hpp"
#include "engine/time/tween.hpp"
#include "net/requests/guild_war.hpp"
#include "ui/player/quests.hpp"
#include "ui/text/localization.hpp"

namespace {

constexpr int victoryBonus = 10;
constexpr Vec3 openingScale{0.9f, 0.9f, 1};
constexpr float openingSeconds = 0.24f;

}  // namespace

void GuildWarResultWindow::OnAttach() { Listen(ServerMessage::guildWarEnded, &GuildWarResultWindow::Init); }

void GuildWarResultWindow::SetInstance() {
  instance = this;
  ui->Hide();
}

void GuildWarResultWindow::Init(bool isWin, int killCount) {
  IngameUI::instance->ClearForResult();
  node().Show();
  winGo->SetShown(isWin);
  loseGo->SetShown(!isWin);

  const int bonus = isWin ? victoryBonus : 0;
  // Seven kills score 17 with a victory and 7 without. The quests receive this total, bonus
  // included.
  const int score = killCount + bonus;
  // Names and numbers are separate labels, so both need the same two lines in the same order.
  _detailScoreText->SetText(Localization("Basic/KilledMonster") + "\n" + Localization("Basic/VictoryBonus"));
  detailScoreText->SetText(Format("{0}\n{1}", killCount, bonus));
  scoreText->SetText(ToText(score));
  GlobalMethod::QuestUpdate(Definition::QuestActionType::GuildWarPoint, 0, 0, score);

  ui->SetLocalScale(openingScale);
  ui->Show();
  // Runs in real time, so a slowed game clock does not stretch the opening.
  Tween::Scale(ui, Vec3(1), openingSeconds).Eased(Ease::OutExpo).InRealTime();
}

void GuildWarResultWindow::MessageConfirm() {
  GlobalPropertie::instance->LoadScene(Definition::Mode::MainScene, LobbyMenu::GuildWar);
}
