// The quests that follow from what the player has or from the hour, and not from an action.
#pragma once

#include "base/date_time.hpp"
#include "wire/definition/quests.hpp"

// Each reports to the server the progress that its records lack.
void CheckAchievements();
void CheckDayQuests();

// The two hours of the server's day in which a free-stamina quest can be claimed.
struct FreeStaminaHours {
  // None for a quest of another kind.
  static std::optional<FreeStaminaHours> Of(Definition::QuestActionType actionType);

  bool IsOpen() const;

  static constexpr int length = 2;
  int first = 0;
};

// The midnight at which the day quests are next reset.
DateTime NextDayQuestReset();
