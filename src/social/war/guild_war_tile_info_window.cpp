/*
 * Shows the details of one war tile and lets the player start a battle on it. `Init` stores the
 * tile, fills the fixed part, opens the enemy tab from local tables and asks the server for the
 * leading guild. The rank and log tabs work in two steps: opening one clears the lists and sends a
 * request, and the matching `Result` method fills the boxes when the answer arrives.
 */
#include "social/war/guild_war_tile_info_window.hpp"

#include <set>

#include "content/bundles/asset_bundle_loader.hpp"
#include "content/sound/sound_manager.hpp"
#include "content/tables/global_data.hpp"
#include "heroes/deck/select_hero_window.hpp"
#include "net/requests/guild.hpp"
#include "net/requests/guild_war.hpp"
#include "net/server_message.hpp"
#include "social/guild/flags.hpp"
#include "ui/text/localization.hpp"
#include "ui/text/vocabulary.hpp"
#include "ui/widgets/icons.hpp"
#include "ui/widgets/looks.hpp"

namespace {

using MsgStruct::GuildWarGuild;
using MsgStruct::GuildWarUser;

void FillScoreBox(const Node& box, const std::string& name, int score, int16_t flagID) {
  box.Find<Label>("Name")->SetText(name);
  box.Find<Label>("Score")->SetText(ToText(score));
  ShowFlag(*box.Find<Image>("Flag"), flagID);
}

}  // namespace

void GuildWarTileInfoWindow::OnAttach() {
  Listen(ServerMessage::guildWarTileInfoReceived, &GuildWarTileInfoWindow::ResultGuildWarTileInfo);
  Listen(ServerMessage::guildWarRankReceived, &GuildWarTileInfoWindow::ResultGuildWarRank);
  Listen(ServerMessage::guildWarLogReceived, &GuildWarTileInfoWindow::ResultGuildWarLog);
  // The start button depends on guild membership, so leaving the guild redraws it. No tile is set
  // before the first `Init`, and `RefreshInfo` would then dereference null.
  Listen(ServerMessage::guildLeft, [this] {
    if (guildWarTileAttribute) RefreshInfo();
  });
}

void GuildWarTileInfoWindow::OnShow() {
  SoundManager::PlayUISound(SoundManager::UI::Open);
  VyrWindow::OnShow();
}

void GuildWarTileInfoWindow::Init(const GuildWarTileDetailInfo& detail) {
  // The row is looked up before anything changes, so an unknown tile neither opens the window nor
  // replaces the tile it holds.
  const GuildWarTileAttribute* row = GlobalData::instance->GuildWarTileAttributeMap(detail.tileID);
  if (!row) return;
  node().Show();
  guildWarTileInfo = detail;
  guildWarTileAttribute = row;
  // The leading guild arrives later by message. Until then the last tile's flag and name must not
  // stand beside the new tile.
  topGuildFlagIcon->node().Hide();
  topGuildName->SetText("");
  RefreshInfo();
  MessageEnemy();
  ServerMessage::RequestGuildWarTileInfo(detail.uid);
}

void GuildWarTileInfoWindow::RefreshInfo() {
  const GuildWarTileAttribute& tile = *guildWarTileAttribute;
  tileImage->SetSprite(AssetBundleLoader::LoadSprite(tile.iconName));
  title->SetText(Localization(Format("Tile/{0}Name", tile.id)));
  tileExplain->SetText(Localization(Format("Tile/{0}Explain", tile.id)));
  rewardIcon->SetSprite(GlobalMethod::SpriteByItemType(tile.rewardType, tile.rewardID, true));
  rewardCount->SetText(ToText(tile.rewardCount, "n0"));
  entryCondition->SetText(GlobalMethod::EntryConditionToString(tile.entryCondition));
  // The parent holds the whole condition line, so a tile with an empty condition text loses the
  // line and not just its words.
  entryCondition->node().parent()->SetShown(!entryCondition->text().empty());

  const int plays = ServerMessage::instance->guildWarInfo.playCount;
  const int maxPlays = GlobalData::instance->ConfigAttributeMapToInt("GuildWarMaxPlayCount", 10);
  playCount->SetText(
      Format("{0} <color=#E3AF4CFF>{1} / {2}</color>", Localization("Basic/남은_기회"), plays, maxPlays));
  // Both conditions must hold: with a maximum of 10, a guild member can start at 9 plays but not
  // at 10.
  GlobalMethod::EnableButton(*btnStart, plays < maxPlays && ServerMessage::IsGuildMember(), true);
}

// A guild may be founded without a flag, and it leads a tile all the same: only its flag is missing then.
void GuildWarTileInfoWindow::ResultGuildWarTileInfo(int16_t flagID, const std::string& guildName) {
  ShowFlag(*topGuildFlagIcon, flagID);
  topGuildName->SetText(guildName);
}

void GuildWarTileInfoWindow::MessageStart() {
  SelectHeroWindow::instance()->Init(Definition::Mode::GuildWar, guildWarTileInfo.uid,
                                     guildWarTileAttribute->entryCondition);
}

void GuildWarTileInfoWindow::MessageClose() {
  node().Hide();
  DestroyBoxList();
}

void GuildWarTileInfoWindow::ActiveTab(Mode mode) {
  // All tabs are switched off before one is switched on, so the previous tab need not be
  // remembered.
  for (const Ref<Node>& tab : tabBtn) GlobalMethod::TabChange(*tab, false);
  GlobalMethod::TabChange(*tabBtn[static_cast<int>(mode)], true);
}

void GuildWarTileInfoWindow::DestroyBoxList() {
  for (RowList<>* boxes : {&enemyBoxes, &rankBoxes, &logBoxes}) boxes->Clear();
}

void GuildWarTileInfoWindow::OpenTab(Mode mode) {
  DestroyBoxList();
  ActiveTab(mode);
}

void GuildWarTileInfoWindow::MessageEnemy() {
  OpenTab(Mode::Enemy);
  ShowMonsterInfo();
}

// Each ordinary monster once, and every boss, with the last of them at the top.
void GuildWarTileInfoWindow::ShowMonsterInfo() {
  std::set<int> listed;
  Ref<Node> lastBoss;
  for (const auto* spawn : GlobalData::instance->GetMonsterSpawnList(guildWarTileAttribute->monsterListID)) {
    // `insert` reports whether the ID is new. For the spawns 5, 5, 9 and 9, where 9 is a boss, the
    // second 5 is skipped and both 9s get a box.
    if (!listed.insert(spawn->monsterID).second && !spawn->isBoss) continue;
    Node& box = AddEnemyBox(*spawn);
    if (spawn->isBoss) lastBoss = box;
  }
  // The move waits until the loop is done, since only then is it known which boss came last.
  if (lastBoss) lastBoss->MoveToFirst();
}

Node& GuildWarTileInfoWindow::AddEnemyBox(const MonsterSpawnListAttribute& spawn) {
  const MonsterAttribute& monster = GlobalData::instance->MonsterAttributeMap(spawn.monsterID);
  const char* pattern =
      spawn.isBoss ? "Lv {0} <color=#D5AC75FF>[Boss] {1}</color>" : "Lv {0} <color=#D5AC75FF>{1}</color>";
  Node& box = enemyBoxes.Add();
  box.Find<Image>("Face/Mask/Icon")->SetSprite(AssetBundleLoader::LoadSprite(monster.iconName));
  box.Find<Image>("Element")->SetSprite(GlobalMethod::GetRuneTypeIcon(monster.runeType));
  box.Find<Label>("Name")->SetText(
      Format(pattern, guildWarTileAttribute->monsterLv, Localization("Hero/" + monster.name)));
  return box;
}

void GuildWarTileInfoWindow::MessageTopGuild() {
  OpenTab(Mode::Rank);
  ServerMessage::RequestGuildWarRank(guildWarTileInfo.uid);
}

void GuildWarTileInfoWindow::ResultGuildWarRank(const OrderedMap<int64_t, GuildWarGuild>& scores) {
  // The scores come keyed by ID, so the values are copied out and sorted from the highest down.
  std::vector<GuildWarGuild> guilds = ValuesOf(scores);
  std::ranges::sort(guilds, std::greater(), &GuildWarGuild::score);
  int rank = 0;
  rankBoxes.Fill(guilds, [&rank](const Node& box, const GuildWarGuild& guild) {
    // The rank counts boxes and not distinct scores: 80, 80 and 50 become ranks 1, 2 and 3.
    box.Find<Label>("Rank")->SetText(ToText(++rank));
    FillScoreBox(box, guild.guildName, guild.score, guild.guildFlagID);
  });
}

void GuildWarTileInfoWindow::MessageRecentLog() {
  OpenTab(Mode::Log);
  ServerMessage::RequestGuildWarLog(guildWarTileInfo.uid);
}

void GuildWarTileInfoWindow::ResultGuildWarLog(const std::vector<GuildWarUser>& battles) {
  // The message's list is const, so a copy is sorted, with the highest battle number first.
  std::vector<GuildWarUser> latestFirst = battles;
  std::ranges::sort(latestFirst, std::greater(), &GuildWarUser::battleNumber);
  logBoxes.Fill(latestFirst, [](const Node& box, const GuildWarUser& battle) {
    FillScoreBox(box, Format("{0}({1})", battle.userName, battle.guildName), battle.score, battle.guildFlagID);
  });
}
