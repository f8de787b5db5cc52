// The base of the entry windows of stages, raids and mines, which share the part `entry-window`.
// Its optional groups are authored hidden, and each `Set...` shows its own.
#pragma once

#include "ui/windows/vyr_window.hpp"
#include "wire/definition/modes.hpp"

class Label;
struct ItemGroupAttribute;

class StageBaseInfoWindow : public VyrWindow {
 public:
  VYR_COMPONENT(StageBaseInfoWindow, VyrWindow, MessageNext, MessageBaseNext);
  static constexpr int previewSlots = 4;

  StageBaseInfoWindow();

  void MessageClose() override;
  virtual void Init(int id);
  virtual void MessageNext() {}
  // The shared next button: it drives the window of the world map's mode.
  void MessageBaseNext();
  void Open() { node().Show(); }

  void SetAppearMonsterIcons(int monsterLevel, std::span<const int> monsterIDs, int bossID);
  void SetGetableItemInfo(int rewardItemGroupID);
  void SetEntryCondition(Definition::EntryCondition condition);
  // The ids of the items that stand for a group: soul stones first, then the best grades.
  static std::vector<int> RewardPreview(const ItemGroupAttribute& group);
  static void SelectGrade(const ItemGroupAttribute& group, std::vector<int>& preview, int grade, int maxCount);

  int stageID = 0;
  int todayPlayCount = 0;
  int maxPlayCount = 0;  // 0 without a daily limit
  // The entry window that each mode opened last, for the shared next button.
  static inline std::map<Definition::Mode, Ref<StageBaseInfoWindow>> windowOfMode;

 protected:
  // Shows the window for that id with its opening effect, and tells the world map and the play context.
  void BeginEntry(Definition::Mode mode, int id, bool enableScaleAni = true);
  // Shows what is left of the day's limit; without one, hides the line.
  void ShowPlayCount(int playedToday, int limit);
  bool HasPlaysLeft() const { return maxPlayCount < 1 || todayPlayCount < maxPlayCount; }
  // Opens the deck screen when stamina and today's plays allow it.
  void ChooseDeck(Definition::Mode mode, int staminaCost, Definition::EntryCondition condition) const;

  Child<Label> titleText;
  Child<Label> stageName;
  Child<Label> stageExplain;
  Child<Label> useStamina;
  Child<> conditionGo{this, "RightUI/Condition"};

 private:
  Child<Label> playCountText;
  Child<> playCountGroup{this, "PlayCount"};
  Child<Label> conditionExplain;
  Child<> enemyGroup{this, "IntroNEnemy/EnemyGroup"};
  Child<> iconGroup{this, "RightUI/GetableItem/IconGroup"};
};
