/*
 * Sends a navigation agent from the selected hero towards a target in repeated runs, showing the
 * icon only during the middle of each. The loop ends on arrival, on EndNavigate, or when the
 * target or the selected hero is gone.
 */
#include "battle/stage/control/navigation_arrow.hpp"

#include "battle/stage/control/control_manager.hpp"
#include "battle/units/monster_fsm.hpp"
#include "engine/navigation/nav_agent.hpp"
#include "engine/time/clock.hpp"

namespace {

// The agent runs this long unseen, so that the icon appears some way ahead of the hero.
constexpr float headStartSeconds = 0.5f;
constexpr float shownSeconds = 2;
constexpr float restSeconds = 2;
constexpr float steerSeconds = 0.3f;
constexpr float arrivalDistance = 3;

}  // namespace

void NavigationArrow::Init(Ref<Node> targetTr) {
  arrowIcon->Hide();
  node().Show();
  Restart(navigation, NavigateCo(targetTr));
}

void NavigationArrow::EndNavigate() {
  navigation.Stop();
  arrowIcon->Hide();
}

Routine NavigationArrow::NavigateCo(Ref<Node> target) {
  const Ref<NavAgent> agent = Get<NavAgent>();
  while (target && ControlManager::SelectedHero()) {
    // The agent is off while its node jumps back to the hero, and on again before it gets its
    // destination.
    agent->SetEnabled(false);
    node().SetPosition(ControlManager::SelectedHero()->position());
    agent->SetEnabled(true);
    agent->SetDestination(target->position());
    co_await Seconds(headStartSeconds);

    arrowIcon->Show();
    // The target may move or vanish during a wait, so each step checks it and aims anew. Steps of
    // 0.3 seconds make the showing last about 2.1 seconds rather than exactly 2.
    for (const float end = Time::Now() + shownSeconds; Time::Now() < end;) {
      // Arrival ends the whole routine, not just this run; only another Init brings the arrow
      // back.
      if (!target || Distance(node().position(), target->position()) < arrivalDistance) co_return arrowIcon->Hide();
      agent->SetDestination(target->position());
      co_await Seconds(steerSeconds);
    }
    arrowIcon->Hide();
    co_await Seconds(restSeconds);
  }
}

// Agents never turn their nodes.
void NavigationArrow::OnLateFrame() { node().LookAt(node().position() + WithY(Get<NavAgent>()->velocity(), 0)); }
