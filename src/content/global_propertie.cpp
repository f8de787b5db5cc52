/*
 * Keeps the id and table row of what is played, and moves the game from scene to scene.
 * `LoadScene` stores the mode and id, signals its listeners, and then takes the scene's name from
 * the row just stored. The id setters can also be called alone; they neither change the mode nor
 * load anything.
 */
#include "content/global_propertie.hpp"

#include "base/log.hpp"
#include "content/bundles/asset_bundle_loader.hpp"
#include "content/play_time.hpp"
#include "content/preference_keys.hpp"
#include "content/sound/sound_manager.hpp"
#include "content/tables/global_data.hpp"
#include "engine/services/preferences.hpp"
#include "net/server_message.hpp"
#include "ui/global_method.hpp"

using Definition::Mode;

namespace {

constexpr const char* titleScene = "title";

bool LacksRow(Mode mode, int id) {
  // Only these two lookups are tested, since they give a pointer that may be null; those for
  // stages, raids and days give a reference.
  return (mode == Mode::Mine && !GlobalData::instance->MineAttributeMap(id)) ||
         (mode == Mode::GuildWar && !GlobalData::instance->GuildWarTileAttributeMap(id));
}

}  // namespace

void GlobalPropertie::OnCreate() {
  // A second copy removes itself before it touches anything, so the first one keeps its mode, ids
  // and rows across scenes.
  if (instance) return Remove();
  instance = this;
  node().KeepAcrossScenes();
}

void GlobalPropertie::OnStart() { isSemiAuto = Preferences::GetInt(Keys::IsSemiAuto, 1) == 1; }

void GlobalPropertie::LoadScene(Mode newMode, LobbyMenu menu, int id) {
  // Must stay ahead of the first signal: a refused call leaves the mode, the ids and the current
  // scene as they were.
  if (LacksRow(newMode, id)) return Log::Error("cannot enter {} {}: it has no row", EnumName(newMode), id);
  sceneLeaving.Raise();
  mode = newMode;
  initMenuOnLoadMainScene = menu;
  // Has to precede `sceneSwitching`, whose listeners may read the new id, and `ModeToScenename`,
  // which reads the row and not the id.
  StoreId(mode, id);

  sceneSwitching.Raise();
  if (GlobalMethod::instance) GlobalMethod::instance->openWindowList.clear();
  getSoulList.clear();
  enableAutoMode = SetAutoMode(mode, id);

  const bool isShowTip = mode != Mode::Arena && mode != Mode::EliteArena;
  Restart(sceneLoad, AssetBundleLoader::InitializeLevelAsync(ModeToScenename(mode), false, isShowTip));
  SoundManager::instance->PlayBackgroundSound(mode, id);
}

void GlobalPropertie::StoreId(Mode playMode, int id) {
  switch (playMode) {
    case Mode::Stage: return SetStageID(id);
    case Mode::Raid: return SetRaidID(id);
    case Mode::DefendingChanmpion: return SetDefendingChampionDayOfWeek(id);
    case Mode::Mine: return SetMineID(id);
    case Mode::GuildWar: return SetGuildWarTileID(id);
    // Other modes ignore the id and keep what was stored. After stage 12, a change to MainScene
    // leaves `stageId` at 12 with its row.
    default: return;
  }
}

// Answers from the rows stored last, so the id must be set first. A mode whose row is still null
// leads to the title scene.
std::string GlobalPropertie::ModeToScenename(Mode sceneMode) const {
  switch (sceneMode) {
    case Mode::MainScene: return "MainScene";
    case Mode::Stage: return stageAttribute ? stageAttribute->fileName : titleScene;
    case Mode::Arena:
    case Mode::EliteArena: return "maparena";
    case Mode::Raid: return raidAttribute ? raidAttribute->fileName : titleScene;
    case Mode::Mine: return mineAttribute ? mineAttribute->fileName : titleScene;
    case Mode::DefendingChanmpion:
      return defendingChampionAttribute ? defendingChampionAttribute->sceneFileName : titleScene;
    case Mode::Survival: return "survival01";
    case Mode::GuildWar: return guildWarTileAttribute ? guildWarTileAttribute->sceneName : titleScene;
    default: return titleScene;
  }
}

bool GlobalPropertie::SetAutoMode(Mode playMode, int stageID) {
  // Sets nothing itself; `LoadScene` stores the result. Stage information is looked up for
  // `Mode::Stage` alone, as in other modes the id is no stage.
  return playMode != Mode::Stage || ServerMessage::StageInfoMap(stageID).isGetStageQuestReward == 1;
}

void GlobalPropertie::SendPlayTime() { Restart(playTimeReport, ReportPlayTimeCo()); }

void GlobalPropertie::SetStageID(int id) {
  stageId = id;
  // Points at the table's own row, not at a copy, so it holds only as long as that row stays in
  // place.
  stageAttribute = &GlobalData::instance->StageAttributeMap(id);
}

void GlobalPropertie::SetRaidID(int id) {
  raidId = id;
  raidAttribute = &GlobalData::instance->RaidAttributeMap(id);
}

void GlobalPropertie::SetDefenderStageID(int id) {
  defenderStageID = id;
  defenderAttribute = &GlobalData::instance->DefenderAttributeMap(id);
}

void GlobalPropertie::SetDefendingChampionDayOfWeek(int dayOfWeek) {
  defendingChampionDayOfWeek = dayOfWeek;
  defendingChampionAttribute = &GlobalData::instance->DefendingChampionAttributeMap(dayOfWeek);
}

void GlobalPropertie::SetGuildDungeonID(int id) {
  guildDungeonID = id;
  // The row may be null. `StoreId` has no case for guild dungeons, so `LoadScene` does not touch
  // this pair.
  guildDungeonAttribute = GlobalData::instance->GuildDungeonAttributeMap(id);
}

void GlobalPropertie::SetGuildWarTileID(int id) {
  guildWarTileID = id;
  guildWarTileAttribute = GlobalData::instance->GuildWarTileAttributeMap(id);
}

void GlobalPropertie::SetMineID(int id) {
  mineID = id;
  mineAttribute = GlobalData::instance->MineAttributeMap(id);
}
