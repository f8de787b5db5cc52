// A guild dungeon: its boss and prize, the standings of the guilds, and the way in.
#pragma once

#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "social/dungeon/guild_dungeon_reward_window.hpp"

struct GuildDungeonAttribute;

// One row of the standings. Its rank is handed in by the window, which counts the rows, and the
// row of the player's own guild gets a black background.
class GuildDungeonRankItem : public Component {
 public:
  VYR_COMPONENT(GuildDungeonRankItem, Component);

  void Init(const MsgStruct::GuildDungeonRankInfo& info, int rank);
  void MyDestory() { node().Destroy(); }

  Child<Image> bgIamge{this, ""};

 private:
  Child<Label> guildNameText{this, "GuildNameText"};
  Child<Label> pointText{this, "PointText"};
  Child<Label> rankText{this, "RankText"};
};

// The popup itself. Init has to come before the other handlers are of use, since they work on the
// answer and the table row that it stores.
class GuildDungeonWindow : public PopupWindow {
 public:
  VYR_COMPONENT(GuildDungeonWindow, PopupWindow, MessageDifficultyUp, MessageDifficultyDown, MessageNext,
                MessageShowRewardInfo);
  // Empty until the component attaches.
  static inline Ref<GuildDungeonWindow> instance;

  void SetInstance() { instance = this; }
  void Init(const MsgStruct::RESULT_GUILD_DUNGEON_INFO& info);
  // Also remembers the difficulty for this dungeon.
  void RefreshDifficulty();
  // Expects the best guild first, because ranks are given by position, from 1.
  void RefreshWorldRank(const std::vector<MsgStruct::GuildDungeonRankInfo>& worldRankList);
  void DestoryWorldRankItem() { guildDungeonRankItemList.Clear(); }
  // Locks the way in until five minutes after `lastPlayTime`, and starts the countdown that opens
  // it again.
  void RefreshEnterButton(DateTime lastPlayTime);
  void SpawnBoss(int bossID);

  void MessageDifficultyUp() { StepDifficulty(1); }
  void MessageDifficultyDown() { StepDifficulty(-1); }
  void MessageNext();
  // Works from the stored answer, so no new request is sent.
  void MessageShowRewardInfo() { guildDungeonRewardWindow->Init(guildDungeonInfo); }

  MsgStruct::RESULT_GUILD_DUNGEON_INFO guildDungeonInfo;
  // Null when the table has no row for the map; the recommended level, the title and the boss are
  // then skipped.
  const GuildDungeonAttribute* guildDungeonAttribute = nullptr;
  // Replaced at each Init by the choice saved for that map.
  Definition::Difficulty difficulty = Definition::Difficulty::Normal;
  RowList<GuildDungeonRankItem> guildDungeonRankItemList{this, "RankList/GuildDungeonRankItem"};

 private:
  void OnAttach() override;

  void ShowPrize();
  void ShowOwnGuild();
  void StepDifficulty(int step);
  void LockEnterButton(bool isLocked);
  // Holds the map's id, so that each dungeon remembers its own difficulty.
  std::string DifficultyKey() const;
  Routine EndTimeCo(DateTime endTime);
  Routine NextBattleCo(DateTime nextBattleTime);
  Routine SpawnBossCo(int bossID);

  Child<GuildDungeonRewardWindow> guildDungeonRewardWindow{this, "GuildDungeonRewardWindow"};
  Child<Label> endTimeText{this, "EndTimeText"};
  Child<Label> difficultyText{this, "DifficultyText"};
  Child<Label> monsterLevelText{this, "MonsterLevelText"};
  Child<Label> rewardCount{this, "RewardCount"};
  Child<Image> rewardIcon{this, "RewardIcon"};
  Child<> btnDifficultyUp{this, "BtnDifficultyUp"};
  Child<> btnDifficultyDown{this, "BtnDifficultyDown"};
  Child<Image> flagImage{this, "MyGuild/FlagImage"};
  Child<Label> guildNameText{this, "MyGuild/GuildNameText"};
  Child<Label> pointText{this, "MyGuild/PointText"};
  Child<> btnNext{this, "BtnNext"};
  Child<> nextText{this, "BtnNext/Text"};
  Child<Label> nextBattleText{this, "BtnNext/NextBattleText"};
  Child<> spawnPoint{this, "SpawnPoint"};
  Child<Label> bossTitleText{this, "BossTitleText"};
  // Empty while a boss is loading.
  Ref<Node> boss3dMesh;
  // One handle for each routine, so that restarting one leaves the others alone.
  RoutineHandle EndTimeCo_, NextBattleCo_, bossLoad;
  bool isAskingNextRound = false;  // the countdown's own request, whose answer opens no panel that was closed
};
