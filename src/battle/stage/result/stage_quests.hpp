// The conditions that earn a stage's stars, tested on the deck as it stands at the end of a run.
#pragma once

#include "wire/definition/quests.hpp"

bool IsStageQuestMet(Definition::StageQuestType type, int value, float playTime);
