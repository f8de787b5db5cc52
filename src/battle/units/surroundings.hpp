// What a unit asks of the battle around it. Each has an answer outside a battle too, where a unit is only a model.
#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "engine/scene/ref.hpp"
#include "wire/definition/modes.hpp"

class BtnSkill;

namespace Surroundings {

bool IsMode(std::initializer_list<Definition::Mode> modes);
inline bool IsMode(Definition::Mode mode) { return IsMode({mode}); }
bool IsArena();
bool HasBattleEnded();
// From the first moment of the end, a survival continue's offer included.
bool HasBattleEndStarted();

std::string_view PlayerTeam();
std::string_view VsTeam();
bool IsAutoSkill();
// The player has touched the controls less than three seconds ago.
bool WasJustSteered();
// More than three seconds have passed since the player last touched the controls. At exactly three, neither holds.
bool HasLetGo();

std::vector<Ref<BtnSkill>> SkillButtons();
// A line in the middle of the screen.
void ShowNotice(std::string_view term, float seconds);

}  // namespace Surroundings
