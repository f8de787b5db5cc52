/*
 * Fills the log window when a battle log arrives: Init looks up the player's standing in the
 * ladder asked for, draws grade and win counts from it, and makes one row per battle. Hiding the
 * window clears the rows again.
 */
#include "lobby/arena/arena_log_window.hpp"

#include <ranges>

#include "content/bundles/asset_bundle_loader.hpp"
#include "content/tables/global_data.hpp"
#include "lobby/arena/ladder.hpp"
#include "net/requests/arena.hpp"
#include "net/server_message.hpp"
#include "ui/text/localization.hpp"

using namespace Definition;

void VsUserBox::Init(const MsgStruct::VsUserInfo& vsUserInfo) {
  profileIcon->SetSprite(EmblemOr(vsUserInfo.emblem, "HeroIconLeon"));
  nameText->SetText(vsUserInfo.nickName);
  text_Win->SetShown(vsUserInfo.vsResult == VsResult::Win);
  text_Defeat->SetShown(vsUserInfo.vsResult == VsResult::Defeat);
  // The result picks the text, so at most one of the three is shown.
  text_Defense->SetShown(vsUserInfo.vsResult == VsResult::Defense);
  ShowRivalDeck(node(), vsUserInfo.vsUserHeroInfoList);
}

void ArenaLogWindow::OnAttach() {
  instance = this;
  Listen(ServerMessage::arenaBattleLogReceived, &ArenaLogWindow::Init);
}

void ArenaLogWindow::OnHide() {
  PopupWindow::OnHide();
  DestoryVsUserBoxList();
}

void ArenaLogWindow::Init(Mode mode, const std::vector<MsgStruct::VsUserInfo>& latestBattleInfoList) {
  // Only the two ladders have a log; for another mode the window closes.
  if (mode != Mode::Arena && mode != Mode::EliteArena) return node().Hide();
  node().Show();
  const MsgStruct::ArenaInfo standing = StandingIn(mode);
  ShowGrade(standing.Grade, standing.Exp);
  statTxt->SetText(Format("{0}\n{1}", Localization("Basic/Win"), Localization("Basic/Defeat")));
  statValueTxt->SetText(Format("{0}\n{1}", standing.WinCount, standing.LoseCount));
  vsUserBoxList.Fill(std::views::reverse(latestBattleInfoList), &VsUserBox::Init);
}

// A grade without a table row leaves no icon, only the nickname, a dash and an empty bar.
void ArenaLogWindow::ShowGrade(int grade, int exp) {
  const ArenaGradeAttribute* row = GlobalData::instance->ArenaGradeAttributeMap(grade);
  gradeIcon->SetSprite(row ? AssetBundleLoader::LoadSprite(row->iconName) : Sprite());
  userName->SetText(ServerMessage::instance->clientInfo.nickName + "\n" + (row ? GradeTitle(row->grade) : ""));

  // Rising needs a known grade, a positive goal and a row for the next grade. The goal test also
  // prevents a division by zero below. With 30 of 120 the bar stands at 0.25; at the top grade it
  // is empty beside a dash.
  const bool canRise = row && row->exp > 0 && GlobalData::instance->ArenaGradeAttributeMap(row->grade + 1);
  levelCount->SetText(canRise ? Format("{0} / {1}\n", exp, row->exp) : "-");
  levelSlider->fillAmount = canRise ? static_cast<float>(exp) / static_cast<float>(row->exp) : 0;
}
