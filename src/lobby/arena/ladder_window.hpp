// The body that the windows of the arena and the elite arena share: the standing, the defence deck, the season's
// countdown and the pause between battles.
#pragma once

#include "base/date_time.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "ui/windows/vyr_window.hpp"
#include "wire/definition/modes.hpp"
#include "wire/records/system_time.hpp"

class LadderWindow : public LobbyWindow {
 public:
  using HeroUIDs = std::vector<int64_t>;
  VYR_COMPONENT(LadderWindow, LobbyWindow, MessageEditDeck, MessageEditDefenceDeck, MessageViewReward, MessageViewLog,
                MessageOpenRankList, MessageOpenShop, MessageRefreshOpponentList);
  // The arena shop opens.
  static inline Signal<> shopWanted;

  // What the last answer left stays until the next one comes.
  void Init();
  virtual void SetArenaInfo();
  // The pause is over, or there was none.
  virtual void ShowOpponentList() = 0;
  // The main deck stands in for an empty defence deck.
  static HeroUIDs InitArenaDefenceHeroUIDs(const HeroUIDs& arenaDefenceDecks, const HeroUIDs& stageDeckList);

  void MessageClose() override;
  void MessageEditDeck();
  void MessageEditDefenceDeck();
  void MessageViewReward() { ladder.requestRewards(static_cast<int32_t>(myRank)); }
  void MessageViewLog() { ladder.requestLog(); }
  void MessageOpenRankList() { ladder.requestRanks(); }
  void MessageOpenShop() { shopWanted.Raise(); }
  void MessageRefreshOpponentList() { ladder.requestInfo(); }

  int64_t myRank = 0;  // 0 without a rank
  DateTime endTime;

 protected:
  struct Ladder {
    Definition::Mode mode;
    Definition::Mode defenceDeckMode;
    int maxPlays;
    void (*requestInfo)();
    void (*requestLog)();
    void (*requestRanks)();
    void (*requestRewards)(int32_t myRank);
  };

  explicit LadderWindow(const Ladder& ladder) : ladder(ladder) {}

  void SetSeason(int64_t rank, const MsgStruct::SYSTEMTIME& end);
  // A sign-in may follow an answer that was lost, after which plays, standing and opponents are asked for again.
  void FollowSignIn();
  void ShowPlays(int plays);
  virtual WireList<int64_t>& DefenceDeck() const = 0;
  // The pause begins.
  virtual void WithholdFights() = 0;

  Child<> chargeInfoGo{this, "ArenaInfoUI/PlayCountGroup/StaminaChargeInfo"};
  Child<> nextBattleGo{this, "ArenaInfoUI/NextBattle"};

 private:
  void ShowGrade(int grade);
  void ShowDefenceDeck();
  void PauseOrOfferFights(DateTime lastPlayTime);
  Routine EndTimeCo();
  Routine NextBattleTimeCo(DateTime nextBattleTime);

  const Ladder ladder;
  Child<Label> point{this, "ArenaInfoUI/Info/PointText"};
  Child<Label> playCount{this, "ArenaInfoUI/PlayCountGroup/PlayCount"};
  Child<Label> rankText{this, "ArenaInfoUI/Info/RankGroup/RankText"};
  Child<> unranked{this, "ArenaInfoUI/Info/RankGroup/Unranked"};
  Child<Label> userNameText{this, "ArenaInfoUI/Info/UserName"};
  Child<Label> gradeText{this, "ArenaInfoUI/Info/PointGroup/GradeText"};
  Child<Image> gradeIcon{this, "ArenaInfoUI/Info/GradeIcon"};
  Child<> defenceGroup{this, "ArenaInfoUI/Info/DefenceGroup"};
  Child<Label> nextBattleTimeText{this, "ArenaInfoUI/NextBattle/NextBattleTimeText"};
  Child<Label> endTimeText{this, "ArenaInfoUI/EndTime"};
  RoutineHandle EndTimeCo_;
  RoutineHandle NextBattleTimeCo_;
};
