/*
 * Shows the frame count of the last finished interval, measured in real time, so the label reads 0
 * until the first one ends.
 */
#include "battle/stage/hud/fps_display_script.hpp"

#include "base/format.hpp"
#include "engine/time/clock.hpp"
#include "engine/ui/label.hpp"

void FPSDisplayScript::OnStart() {
  timeA = Time::RealNow();
  node().KeepAcrossScenes();
}

void FPSDisplayScript::OnFrame() {
  ++fps;
  if (Time::RealNow() - timeA > 1) {
    lastFPS = std::exchange(fps, 0);
    timeA = Time::RealNow();
  }
  label->SetText(ToText(lastFPS) + " FPS");
}
