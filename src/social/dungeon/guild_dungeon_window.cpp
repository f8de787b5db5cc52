/*
 * Drives the guild dungeon panel from the server's answer: Init stores the answer, then draws the
 * prize, difficulty, standings, entry button and boss from it. Three routines go on after that
 * call, each in a handle of its own: the countdown to the round's end, the countdown that unlocks
 * the entry button, and the loading of the boss. When the round runs out, its countdown asks for
 * the next one, and that answer comes back through the listener in OnAttach to Init.
 */
#include "social/dungeon/guild_dungeon_window.hpp"

#include <utility>

#include "content/bundles/asset_bundle_loader.hpp"
#include "content/tables/global_data.hpp"
#include "engine/services/preferences.hpp"
#include "heroes/deck/select_hero_window.hpp"
#include "heroes/models/menu_model.hpp"
#include "net/pushes.hpp"
#include "net/requests/guild.hpp"
#include "net/requests/guild_dungeon.hpp"
#include "net/server_message.hpp"
#include "social/guild/flags.hpp"
#include "ui/text/localization.hpp"
#include "ui/text/vocabulary.hpp"
#include "ui/widgets/icons.hpp"
#include "ui/widgets/looks.hpp"

namespace {

using Definition::Difficulty;

constexpr int lockMinutes = 5;
constexpr int levelsPerDifficulty = 10;

Difficulty ToDifficulty(int value) {
  // Clamped before the cast, so a stored value out of range, or a step past either end, gives the
  // nearest difficulty: -1 becomes 0.
  return static_cast<Difficulty>(std::clamp(value, 0, static_cast<int>(Difficulty::Ellite)));
}

}  // namespace

void GuildDungeonRankItem::Init(const MsgStruct::GuildDungeonRankInfo& info, int rank) {
  guildNameText->SetText(info.guildName);
  pointText->SetText(ToText(info.point));
  rankText->SetText(ToText(rank));
  // By uid, since a guild's name can change.
  if (info.guildUID != 0 && info.guildUID == ServerMessage::instance->guildUserInfo.guildUID) {
    // The test for zero keeps a player without a guild, whose own uid is 0, from matching a row
    // with uid 0.
    bgIamge->color = Colors::black;
  }
}

void GuildDungeonWindow::OnAttach() {
  SetInstance();
  Listen(ServerMessage::guildDungeonInfoReceived, [this](const MsgStruct::RESULT_GUILD_DUNGEON_INFO& info) {
    // The exchange lowers the flag whether or not the panel is shown, so it marks one answer at
    // most. A marked answer is dropped if the panel was closed meanwhile; an unmarked one opens
    // the panel.
    if (std::exchange(isAskingNextRound, false) && !node().IsShown()) return;
    Init(info);
  });
  // The countdown's request that was refused or lost has no answer to come, and the next one opens the panel.
  using Definition::Protocol;
  Listen(ServerMessage::answerRefused, [this](Protocol refused) {
    if (refused == Protocol::RESULT_GUILD_DUNGEON_INFO) isAskingNextRound = false;
  });
  Listen(ServerMessage::answersLost, [this] {
    // The flag stays up as long as an answer of this kind is still awaited.
    if (!ServerMessage::IsAwaited(Protocol::RESULT_GUILD_DUNGEON_INFO)) isAskingNextRound = false;
  });
  Listen(ServerMessage::guildInfoReceived, [this](const MsgStruct::GuildInfo&) {
    if (node().IsShown()) ShowOwnGuild();
  });
}

void GuildDungeonWindow::Init(const MsgStruct::RESULT_GUILD_DUNGEON_INFO& info) {
  // Stored first, because DifficultyKey, ShowPrize and ShowOwnGuild read the member and not the
  // argument.
  guildDungeonInfo = info;
  guildDungeonAttribute = GlobalData::instance->GuildDungeonAttributeMap(info.mapID);
  difficulty = ToDifficulty(Preferences::GetInt(DifficultyKey()));
  node().Show();

  ShowPrize();
  RefreshDifficulty();
  ShowOwnGuild();
  // The guild may have been renamed since it was last read.
  ServerMessage::RequestGuildInfo();
  RefreshWorldRank(info.worldRankList);
  RefreshEnterButton(info.lastPlayTime);
  Restart(EndTimeCo_, EndTimeCo(info.endTime));
  // Only the title and the boss are left, and both need the table's row; a map without one still
  // gets its prize, standings and countdown.
  if (!guildDungeonAttribute) return;
  bossTitleText->SetText(guildDungeonAttribute->title);
  SpawnBoss(guildDungeonAttribute->bossID);
}

void GuildDungeonWindow::ShowPrize() {
  rewardIcon->SetSprite(GlobalMethod::SpriteByItemType(guildDungeonInfo.rewardType, guildDungeonInfo.rewardID, true));
  rewardCount->SetText(ToText(guildDungeonInfo.rewardCount));
}

void GuildDungeonWindow::ShowOwnGuild() {
  const MsgStruct::GuildInfo& guild = ServerMessage::instance->guildInfo;
  DrawFlag(*flagImage, guild.flagID);
  guildNameText->SetText(guild.nickname);
  pointText->SetText(ToText(guildDungeonInfo.myGuildDPoint));
}

std::string GuildDungeonWindow::DifficultyKey() const { return "GuilDDungeonDif/" + ToText(guildDungeonInfo.mapID); }

void GuildDungeonWindow::StepDifficulty(int step) {
  difficulty = ToDifficulty(static_cast<int>(difficulty) + step);
  RefreshDifficulty();
}

void GuildDungeonWindow::RefreshDifficulty() {
  const int step = static_cast<int>(difficulty);
  // Saved on every refresh, the one from Init included, so a stored value that was out of range is
  // replaced by the clamped one.
  Preferences::SetInt(DifficultyKey(), step);
  btnDifficultyDown->SetShown(difficulty > Difficulty::Normal);
  btnDifficultyUp->SetShown(difficulty < Difficulty::Ellite);
  difficultyText->SetText(GlobalMethod::DifficultToString(difficulty));
  if (!guildDungeonAttribute) return;
  // With a base level of 30, a difficulty of value 2 recommends 30 + 2 * 10 = 50.
  const int level = guildDungeonAttribute->baseLevel + step * levelsPerDifficulty;
  monsterLevelText->SetText(Format("{0}: {1}Level", Localization("Basic/RecommendLevel"), level));
}

void GuildDungeonWindow::RefreshWorldRank(const std::vector<MsgStruct::GuildDungeonRankInfo>& worldRankList) {
  DestoryWorldRankItem();
  int rank = 0;
  for (const auto& guild : worldRankList) guildDungeonRankItemList.Add().Init(guild, ++rank);
}

void GuildDungeonWindow::RefreshEnterButton(DateTime lastPlayTime) {
  // A last play at 12:00 keeps the button locked until 12:05 by the server's clock.
  const DateTime nextBattleTime = lastPlayTime.AddMinutes(lockMinutes);
  const bool isLocked = nextBattleTime > ServerMessage::Now();
  LockEnterButton(isLocked);
  // When nothing is locked, an empty routine takes the handle over from any earlier countdown.
  Restart(NextBattleCo_, isLocked ? NextBattleCo(nextBattleTime) : Routine());
}

void GuildDungeonWindow::LockEnterButton(bool isLocked) {
  GlobalMethod::EnableButton(*btnNext, !isLocked, true);
  nextText->SetShown(!isLocked);
  nextBattleText->node().SetShown(isLocked);
}

Routine GuildDungeonWindow::NextBattleCo(DateTime nextBattleTime) {
  while (nextBattleTime > ServerMessage::Now()) {
    co_await Seconds(1);
    const TimeSpan left = nextBattleTime - ServerMessage::Now();
    // With 4 minutes and 7 seconds left, the second line reads 04:07.
    nextBattleText->SetText(
        Format("{0}\n{1:00}:{2:00}", Localization("Code/ArenaInfoWindow_NextBattle"), left.Minutes(), left.Seconds()));
  }
  LockEnterButton(false);
}

Routine GuildDungeonWindow::EndTimeCo(DateTime endTime) {
  // Noted before the loop, because afterwards the end has passed in either case and the two can no
  // longer be told apart.
  const bool isRunning = endTime > ServerMessage::Now();
  while (endTime > ServerMessage::Now()) {
    co_await Seconds(1);
    const TimeSpan left = endTime - ServerMessage::Now();
    endTimeText->SetText(Format("{0:00}:{1:00}:{2:00}", left.Hours(), left.Minutes(), left.Seconds()));
  }
  endTimeText->SetText("");
  // A little past the end, which gives the server time to begin the next round; a round that the server gave as
  // ended already is not asked for again and again.
  if (!isRunning) co_return;
  co_await Seconds(1);
  // Raised before the request, so that the listener knows the answer for the countdown's own.
  isAskingNextRound = true;
  ServerMessage::RequestGuildDungeonInfo(guildDungeonInfo.mapID);
}

void GuildDungeonWindow::SpawnBoss(int bossID) {
  // The old boss goes at once, not when the new one is ready, and the exchange leaves the
  // reference empty in between.
  if (boss3dMesh) std::exchange(boss3dMesh, {})->Destroy();
  Restart(bossLoad, SpawnBossCo(bossID));
}

Routine GuildDungeonWindow::SpawnBossCo(int bossID) {
  const MonsterAttribute& boss = GlobalData::instance->MonsterAttributeMap(bossID);
  // The mesh is built from this prefab, so the routine waits for it first.
  co_await AssetBundleLoader::InitializePrefab(boss.prefabName);
  GlobalMethod::LoadHeroMeshInMenu(boss3dMesh, boss, spawnPoint, "EnemyTeam", 0, "UI", 0);
}

void GuildDungeonWindow::MessageNext() {
  SelectHeroWindow::instance()->Init(Definition::Mode::GuildDungeon, guildDungeonInfo.mapID,
                                     Definition::EntryCondition::None);
}
