/*
 * Draws what both ladder windows have in common from the player state and keeps two countdowns,
 * one to the season's end and one for the pause between fights. Init asks the server for the info.
 * The derived window stores the answer and calls SetSeason, then SetArenaInfo, which redraws
 * everything and starts the countdowns afresh. When the season's countdown ends, the info is
 * requested again and the cycle repeats.
 */
#include "lobby/arena/ladder_window.hpp"

#include "base/numbers.hpp"
#include "content/bundles/asset_bundle_loader.hpp"
#include "content/tables/global_data.hpp"
#include "heroes/deck/select_hero_window.hpp"
#include "lobby/arena/ladder.hpp"
#include "lobby/hud/main_scene_ui.hpp"
#include "net/lobby_signals.hpp"
#include "net/server_message.hpp"
#include "ui/player/game_day.hpp"
#include "ui/text/localization.hpp"

using namespace Definition;

namespace {

constexpr int pauseMinutes = 5;

void ShowDefender(Node& slot, const MsgStruct::HeroInfo& hero) {
  const std::string& name = GlobalData::instance->MonsterAttributeMap(hero.iD).name;
  // Sprite names count enchant levels from 1, so a hero named Leon at enchantLv 0 uses
  // HeroIconLeon01.
  slot.Get<Image>()->SetSprite(AssetBundleLoader::LoadSprite(Format("HeroIcon{0}0{1}", name, hero.enchantLv + 1)));
  slot.Find<Label>("Level")->SetText(ToText(hero.lv));
}

}  // namespace

void LadderWindow::Init() {
  node().Show();
  ladder.requestInfo();
}

void LadderWindow::FollowSignIn() {
  Listen(ServerMessage::signedIn, [this] {
    // A window that isn't open sends nothing, since Init asks anyway when it opens.
    if (IsActive()) ladder.requestInfo();
  });
}

void LadderWindow::SetSeason(int64_t rank, const MsgStruct::SYSTEMTIME& end) {
  // A negative rank becomes 0, which the rest of the class treats as unranked.
  myRank = std::max<int64_t>(rank, 0);
  endTime = GlobalMethod::SystemTimeToDateTime(end);
}

void LadderWindow::SetArenaInfo() {
  const MsgStruct::ArenaInfo standing = StandingIn(ladder.mode);
  chargeInfoGo->Hide();
  point->SetText(ToText(standing.SeasonScore) + Localization("Basic/점"));
  ShowPlays(standing.Stamina);
  userNameText->SetText(ServerMessage::instance->clientInfo.nickName);
  rankText->SetText(myRank == 0 ? "" : Format("{0} {1}", myRank, Localization("Basic/위")));
  unranked->SetShown(myRank == 0);
  ShowGrade(standing.Grade);
  ShowDefenceDeck();
  // The previous countdown is replaced, because the answer may have brought another end time.
  Restart(EndTimeCo_, EndTimeCo());
  PauseOrOfferFights(GlobalMethod::SystemTimeToDateTime(standing.LastPlayTime));
}

void LadderWindow::ShowPlays(int plays) {
  playCount->SetText(Format("{0}: {1}/{2}", Localization("Basic/남은_기회"), plays, ladder.maxPlays));
}

void LadderWindow::ShowGrade(int grade) {
  // A grade without a row in the table gives an empty title and no icon.
  const ArenaGradeAttribute* row = GlobalData::instance->ArenaGradeAttributeMap(grade);
  gradeText->SetText(row ? GradeTitle(row->grade) : "");
  gradeIcon->SetSprite(row ? AssetBundleLoader::LoadSprite(row->iconName) : Sprite());
}

LadderWindow::HeroUIDs LadderWindow::InitArenaDefenceHeroUIDs(const HeroUIDs& arenaDefenceDecks,
                                                              const HeroUIDs& stageDeckList) {
  // One uid other than 0 is enough to count as set: 0, 7, 0 is kept as it is, while 0, 0, 0 or an
  // empty list gives way to the main deck.
  const bool isSet = std::ranges::any_of(arenaDefenceDecks, [](int64_t uid) { return uid != 0; });
  return isSet ? arenaDefenceDecks : stageDeckList;
}

void LadderWindow::ShowDefenceDeck() {
  const PlayerState& player = *ServerMessage::instance;
  HeroUIDs deck = InitArenaDefenceHeroUIDs(DefenceDeck(), player.clientInfo.deployHeroUIDs);
  // The choice is stored before the filter below, so heroes dropped from the display stay in the
  // player state's deck.
  DefenceDeck() = deck;
  // Uids without a hero record are removed, so at() below can't throw. The remaining heroes move
  // up and the slots left over are hidden.
  std::erase_if(deck, [&](int64_t uid) { return !player.heroInfoMap.contains(uid); });

  for (int index = 0; index < MAX_HERO_DEPLOY_COUNT; ++index) {
    Node& slot = *defenceGroup->Find(Format("DefenceDeck{0}", index + 1));
    slot.SetShown(HasIndex(deck, index));
    if (HasIndex(deck, index)) ShowDefender(slot, player.heroInfoMap.at(deck[index]));
  }
}

void LadderWindow::PauseOrOfferFights(DateTime lastPlayTime) {
  // An older countdown must not run on, or it would offer fights in the middle of a new pause.
  NextBattleTimeCo_.Stop();
  const DateTime nextBattleTime = lastPlayTime.AddMinutes(pauseMinutes);
  // After a fight at 10:00 the next is open from 10:05 exactly, and no countdown is started then.
  if (nextBattleTime <= ServerMessage::Now()) return ShowOpponentList();
  nextBattleGo->Show();
  WithholdFights();
  NextBattleTimeCo_ = Start(NextBattleTimeCo(nextBattleTime));
}

Routine LadderWindow::NextBattleTimeCo(DateTime nextBattleTime) {
  while (nextBattleTime > ServerMessage::Now()) {
    // The time left is taken from the clock on each pass, so waits that run long don't add up.
    // Four minutes and five seconds read 04:05.
    const TimeSpan left = nextBattleTime - ServerMessage::Now();
    nextBattleTimeText->SetText(
        Format("{0}\n{1:00}:{2:00}", Localization("Code/ArenaInfoWindow_NextBattle"), left.Minutes(), left.Seconds()));
    co_await Seconds(1);
  }
  ShowOpponentList();
}

// It runs a little past the season's end, which gives the server time to begin the next.
Routine LadderWindow::EndTimeCo() {
  TimeSpan left = endTime - ServerMessage::Now();
  while (left > TimeSpan()) {
    // The clamp makes the last pass show zero instead of a negative time, and also ends the loop.
    left = std::max(endTime - ServerMessage::Now(), TimeSpan());
    endTimeText->SetText(
        Format("{0}: {1}", Localization("Code/ArenaInfoWindow_EndTime"),
               Localization("Code/HoursMinutesSeconds", left.Hours(), left.Minutes(), left.Seconds())));
    co_await Seconds(1);
  }
  co_await Seconds(1);
  ladder.requestInfo();
}

void LadderWindow::MessageClose() {
  LobbyWindow::MessageClose();
  // Closing leads back to the battle menu, provided the main scene's UI exists.
  if (MainSceneUI::instance) MainSceneUI::instance->MessageOpenBattle();
}

void LadderWindow::MessageEditDeck() { SelectHeroWindow::instance()->Init(ladder.mode, 0, EntryCondition::None); }

void LadderWindow::MessageEditDefenceDeck() {
  SelectHeroWindow::instance()->Init(ladder.defenceDeckMode, 0, EntryCondition::None);
}
