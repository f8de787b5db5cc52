// Quest progress, quest rewards and the start of the tutorial.
#pragma once

#include "base/signal.hpp"
#include "engine/scene/node.hpp"
#include "wire/definition/quests.hpp"

namespace ServerMessage {

// `targetValue` is the progress to add.
void RequestQuestUpdate(Definition::QuestType questType, int32_t questID, int32_t targetValue);
// A quest window that is shown redraws its current tab.
inline Signal<> questsUpdated;

void RequestQuestGetReward(Definition::QuestType questType, int32_t questID);
// The quest is marked as rewarded, but not yet paid; the quest window shows the tab of this type.
inline Signal<Definition::QuestType> questRewardTaken;

// Asked again when its answer is lost: only entering the tutorial's battle spends the tutorial.
void RequestTutorialStart(int32_t completeTutorialStep);
// A fresh copy of the template "VyrTutorial", and the step at which the runner on it is to begin.
inline Signal<Node&, int32_t> tutorialStarted;

}  // namespace ServerMessage
