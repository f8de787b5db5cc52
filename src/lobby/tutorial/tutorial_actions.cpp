// The scripted rows of the tutorial: they stage the first battles, and wait for the moments that the next lines are
// about.
#include "base/numbers.hpp"
#include "battle/stage/areas/fight_area.hpp"
#include "battle/stage/buttons/btn_hero.hpp"
#include "battle/stage/control/control_manager.hpp"
#include "battle/stage/control/joystick.hpp"
#include "battle/stage/hud/play_time_group.hpp"
#include "battle/stage/result/stage_result.hpp"
#include "battle/units/monster_fsm.hpp"
#include "content/global_propertie.hpp"
#include "lobby/tutorial/vyr_tutorial.hpp"
#include "net/requests/stages.hpp"
#include "net/server_message.hpp"

using Definition::Mode;

namespace {

bool IsIn(Mode mode) { return GlobalPropertie::CurrentMode() == mode; }

// With several bosses the last one in the list wins; without one the Ref is empty, which callers
// take as "not there yet" or "gone".
Ref<MonsterFSM> LastBoss() {
  Ref<MonsterFSM> boss;
  for (const auto& unit : MonsterFSM::All()) {
    if (unit->isBoss) boss = unit;
  }
  return boss;
}

}  // namespace

// Holds only when every condition does: at row 1450 a deployed hero with a ratio of 0.19 passes,
// while a ratio of exactly 0.2, or row 1451, does not.
bool VyrTutorial::IsDodge(int64_t heroUID, float hpRatio) const {
  constexpr int lastProtectedIndex = 1450;
  constexpr float lowestHpRatio = 0.2f;
  const auto& deployed = ServerMessage::instance->clientInfo.deployHeroUIDs;
  return currentIndex <= lastProtectedIndex && IsInOwnBattle() &&
         std::ranges::find(deployed, heroUID) != deployed.end() && hpRatio < lowestHpRatio;
}

// The first stage, and the survival run that the lobby's rows lead to.
bool VyrTutorial::IsInOwnBattle() const {
  const bool isInFirstStage = IsIn(Mode::Stage) && GlobalPropertie::instance->stageId == Definition::TUTORIAL_STAGE1_ID;
  return isInFirstStage || IsIn(Mode::Survival);
}

// Any one of these is enough. The last covers the time after a tap, when the copy and the dimmer
// may be gone but the answer is still on its way.
bool VyrTutorial::HoldsTheScreen() const {
  return tempBgBlack || copyBrightObject || tapArea->IsShown() || isAwaitingTap;
}

// A routine does nothing until it is started.
std::vector<std::pair<std::string_view, Routine>> VyrTutorial::Actions() {
  // The names are what a row's customType is matched against. Every call builds the whole list
  // afresh, so KnowsAction can look through it without setting anything going.
  std::vector<std::pair<std::string_view, Routine>> actions;
  actions.emplace_back("Stage1Load", Stage1Load());
  actions.emplace_back("Stage1Ready", Stage1Ready());
  actions.emplace_back("SpawnDirectionArrow", SpawnDirectionArrow());
  actions.emplace_back("EndFirstArea", EndFirstAreaCo());
  actions.emplace_back("UnhideHeroBtn", UnhideHeroBtn());
  actions.emplace_back("ChargeSp", ChargeSp());
  actions.emplace_back("BossHp50", BossHp(50));
  actions.emplace_back("BossHp80", BossHp(80));
  actions.emplace_back("KnockBackOrBossHp10", KnockBackOrBossHp10());
  actions.emplace_back("GoHome", GoHome());
  actions.emplace_back("SettingSurvival", SettingSurvival());
  actions.emplace_back("EndSurvival", EndSurvival());
  actions.emplace_back("Wait2Second", WaitSecond(2));
  actions.emplace_back("Wait5Second", WaitSecond(5));
  actions.emplace_back("Wait10Second", WaitSecond(10));
  return actions;
}

bool VyrTutorial::KnowsAction(std::string_view customType) {
  return std::ranges::any_of(Actions(), [&](const auto& action) { return action.first == customType; });
}

// Only the matching routine is moved out and started; the rest are dropped unstarted. Without a
// match nothing completes the row, so the walk stays on it.
void VyrTutorial::ExcuteCustom() {
  for (auto& [name, action] : Actions()) {
    if (name == currentTutorialAttribute->customType) Start(CompleteAfter(std::move(action)));
  }
}

Routine VyrTutorial::CompleteAfter(Routine action) {
  co_await action;
  CompleteTutorial();
}

// The missing ControlManager is tested first, so a condition is not evaluated once the battle is
// gone. A condition may capture its caller's locals by reference, because the caller's frame stays
// suspended, and thus alive, while it awaits this.
Routine VyrTutorial::UntilInBattle(std::function<bool()> condition) {
  co_await Until([&] { return !ControlManager::instance || condition(); });
  if (!ControlManager::instance) EndTutorial();
}

Routine VyrTutorial::Stage1Load() {
  // The row completes once the request is made; Stage1Ready is what waits for the battle or for
  // the lobby.
  ServerMessage::RequestEnterTutorialStage();
  co_return;
}

Routine VyrTutorial::Stage1Ready() {
  // A refused entry leads to the lobby, where the battle can never begin.
  co_await Until([] { return PlayTimeGroup::instance || IsIn(Mode::MainScene); });
  if (!PlayTimeGroup::instance) co_return EndTutorial();
  // A control that this battle lacks must not keep the row from completing.
  if (ControlManager::instance) ControlManager::instance->SetIsAutoSkill(false);
  if (UJoystick::instance) UJoystick::instance->Show(false);
  if (BtnHeroGroup::instance) BtnHeroGroup::instance->IsShow(false);
  co_await UntilInBattle([] { return PlayTimeGroup::instance->playTime >= 1; });
}

// False while no hero is selected. A unit at a distance of exactly 5 does not count as near.
bool VyrTutorial::IsFindEnemy() {
  constexpr float nearby = 5;
  const auto hero = ControlManager::SelectedHero();
  return hero && std::ranges::any_of(MonsterFSM::All(), [&](const auto& unit) {
           return !unit->IsPlayerTeam() && unit->DistanceTo(*hero) < nearby;
         });
}

Routine VyrTutorial::SpawnDirectionArrow() {
  constexpr int toughening = 3;
  for (const auto& unit : MonsterFSM::All()) {
    // Evaluated from the right: maxHp is tripled first and currentHP is then filled to it, so a
    // unit with 70 of 100 HP ends with 300 of 300.
    if (unit->IsPlayerTeam()) unit->currentHP = unit->maxHp *= toughening;
  }
  // Enemies are looked for only between rounds, so the arrow is always hidden when the loop ends.
  while (!IsFindEnemy()) {
    rightArrow->Show();
    co_await Seconds(1);
    rightArrow->Hide();
    co_await Seconds(0.5f);
    // The condition is already met, so this only ends the tutorial if the battle was left during
    // the blinking.
    co_await UntilInBattle([] { return true; });
  }
}

Routine VyrTutorial::EndFirstAreaCo() {
  co_await UntilInBattle([] { return FightArea::Current() != FightArea::startFightArea; });
}

// Brings back the buttons that Stage1Ready hid, and hands out the SP in the same row.
Routine VyrTutorial::UnhideHeroBtn() {
  if (BtnHeroGroup::instance) BtnHeroGroup::instance->IsShow(true);
  co_await ChargeSp();
}

Routine VyrTutorial::ChargeSp() {
  constexpr double fullSp = 100;
  for (const auto& unit : MonsterFSM::All()) {
    if (unit->tag() != keys::MyTeam || unit->state() == UnitState::Die) continue;
    // Adds just the missing part: a unit with 35 SP is given 65.
    unit->AddSp(static_cast<float>(fullSp - unit->CurrentSp()), false);
  }
  co_return;
}

// The boss starts afresh with half its HP. The rate is in percent of that.
Routine VyrTutorial::BossHp(float bossHpRate) {
  co_await UntilInBattle([] { return static_cast<bool>(LastBoss()); });
  const auto bossMonster = LastBoss();
  co_await NextFrame();
  // The boss may have gone during the frame's wait, hence the test. maxHp is halved before
  // currentHP takes its value, so a maximum of 1000 gives 500 of 500, and a rate of 50 then waits
  // for 250. Another such row halves the same boss again.
  if (bossMonster) bossMonster->currentHP = bossMonster->maxHp /= 2;
  // Divided, since 80 times 0.01 falls just short of the 0.8 that 400 of 500 HP make.
  constexpr float percent = 100;
  const float share = bossHpRate / percent;
  co_await UntilInBattle([&] { return !bossMonster || bossMonster->HpRatio() <= share; });
}

Routine VyrTutorial::KnockBackOrBossHp10() {
  constexpr float nearlyDead = 0.01f;
  const auto bossMonster = LastBoss();
  // A boss that is gone, or was not there to begin with, ends the wait at once. The hero is looked
  // up at each check, so a change of selection is followed.
  co_await UntilInBattle([&] {
    const auto hero = ControlManager::SelectedHero();
    return !bossMonster || (hero && hero->isKnockBack) || bossMonster->HpRatio() <= nearlyDead;
  });
}

Routine VyrTutorial::GoHome() {
  co_await Until([] { return IsIn(Mode::MainScene); });
}

Routine VyrTutorial::SettingSurvival() {
  // Not UntilInBattle, which would take a battle that has yet to begin for one that was left, and
  // end the tutorial.
  co_await Until([] { return IsIn(Mode::Survival) && ControlManager::SelectedHero(); });
  const auto hero = ControlManager::SelectedHero();
  // Both values are doubled, which keeps the ratio: 80 of 100 HP become 160 of 200.
  hero->maxHp *= 2;
  hero->currentHP *= 2;
}

Routine VyrTutorial::EndSurvival() {
  co_await UntilInBattle([] { return StageResult::instance && StageResult::instance->node().IsShown(); });
}

// In the lobby it also holds taps back, so that the next row finds the screen as the script left it.
Routine VyrTutorial::WaitSecond(float waitTime) {
  tapArea->SetShown(IsIn(Mode::MainScene));
  co_await Seconds(waitTime);
  tapArea->Hide();
}
