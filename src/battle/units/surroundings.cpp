/*
 * Answers questions about the running battle by reading the stage's singletons afresh at each
 * call, and keeps no state of its own. A control manager, stage, skill group or guide text that is
 * absent yields a fixed answer, such as false, a default team key or an empty list, so callers
 * need no null checks of their own.
 */
#include "battle/units/surroundings.hpp"

#include <algorithm>

#include "battle/roster/data_type.hpp"
#include "battle/stage/buttons/btn_skill_group.hpp"
#include "battle/stage/control/control_manager.hpp"
#include "battle/stage/hud/ingame_guide_text.hpp"
#include "battle/stage/state/stage_propertie.hpp"
#include "content/global_propertie.hpp"
#include "ui/text/localization.hpp"

namespace Surroundings {

bool IsMode(std::initializer_list<Definition::Mode> modes) {
  return std::ranges::count(modes, GlobalPropertie::CurrentMode()) > 0;
}

bool IsArena() { return IsMode({Definition::Mode::Arena, Definition::Mode::EliteArena}); }

bool HasBattleEnded() { return StagePropertie::instance && StagePropertie::instance->isSendEndBattle; }

bool HasBattleEndStarted() { return StagePropertie::instance && StagePropertie::instance->HasEndStarted(); }

std::string_view PlayerTeam() {
  return ControlManager::instance ? std::string_view(ControlManager::instance->team) : keys::MyTeam;
}

std::string_view VsTeam() {
  return ControlManager::instance ? std::string_view(ControlManager::instance->vsTeam) : keys::EnemyTeam;
}

bool IsAutoSkill() { return ControlManager::instance && ControlManager::instance->isAutoSkill; }

namespace {
constexpr float handOnSeconds = 3;
}

bool WasJustSteered() {
  return ControlManager::instance && Time::Now() < ControlManager::instance->LastControlTime + handOnSeconds;
}

// Not the plain negation of `WasJustSteered`: with no control manager nobody steers, so this one
// is true and the other false. After a touch at 10 s, this turns true just past 13 s.
bool HasLetGo() {
  return !ControlManager::instance || ControlManager::instance->LastControlTime + handOnSeconds < Time::Now();
}

// Leaves out empty slots, so callers may use every entry without a test.
std::vector<Ref<BtnSkill>> SkillButtons() {
  std::vector<Ref<BtnSkill>> buttons;
  if (!BtnSkillGroup::instance) return buttons;
  for (const Ref<BtnSkill>& button : BtnSkillGroup::instance->btnSkills) {
    if (button) buttons.push_back(button);
  }
  return buttons;
}

void ShowNotice(std::string_view term, float seconds) {
  if (IngameGuideText::instance) IngameGuideText::instance->SetText(Localization(term), seconds);
}

}  // namespace Surroundings
