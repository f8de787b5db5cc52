/*
 * Shows or hides the listed nodes as the template's flags ask, skipping empty entries, and starts
 * the hide timer on show.
 */
#include "battle/stage/hud/object_controll.hpp"

void ObjectControll::OnCreate() {
  if (activeChildOnAwake) ShowUI(true);
}

void ObjectControll::OnStart() {
  if (hideUIOnStart || disactiveChildOnStart) ShowUI(false);
}

void ObjectControll::OnShow() {
  if (disableTimerTime > 0) Start(DisableTimerCo());
}

Routine ObjectControll::DisableTimerCo() {
  co_await Seconds(disableTimerTime);
  // With disableParent set, a node without a parent hides nothing.
  if (const Ref<Node> target = disableParent ? node().parent() : Ref<Node>(node())) target->Hide();
}

void ObjectControll::ShowUI(bool show) {
  visible = show;
  for (const Ref<Node>& ui : uis) {
    if (ui) ui->SetShown(show);
  }
}
