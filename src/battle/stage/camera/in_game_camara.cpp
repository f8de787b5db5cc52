/*
 * Moves the battle camera after the followed hero, fades the map in at the start and plays the
 * zoom on a unit's head. SetFightArea chooses the area and has SetCameraArea work out the limits,
 * which OnLateFrame then applies according to the game mode. InitBlack goes before StageDirection,
 * whose routine undoes its changes to mask, overlay and depth. While isSkillDirection is set,
 * following stops, so that the zoom alone controls the camera.
 */
#include "battle/stage/camera/in_game_camara.hpp"

#include "battle/stage/hud/play_time_group.hpp"
#include "battle/stage/state/battle_kinds.hpp"
#include "battle/units/monster_fsm.hpp"
#include "content/global_propertie.hpp"
#include "content/loading_window.hpp"
#include "engine/platform/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/world.hpp"
#include "engine/time/clock.hpp"
#include "engine/ui/label.hpp"
#include "ui/text/localization.hpp"

using Definition::Mode;

namespace {

constexpr Vec3 standingOffset{0, 75, -98};
constexpr float followShare = 0.1f;  // of the gap, each frame

constexpr float areaSpacing = 50;
constexpr float designAspect = 1.775f;
constexpr float widthPerAspect = 6;

constexpr float hudDepthInIntro = 1;
constexpr float hudDepth = 6;
constexpr float fadeInSeconds = 1;

constexpr int zoomSteps = 10;
constexpr float zoomPerStep = 0.3f;
constexpr float zoomStepSeconds = 0.01f;

// On a wide screen the minimum of a fixed view lies above its maximum, which `std::clamp` does not allow.
float Limit(float value, float minimum, float maximum) { return value < minimum ? minimum : std::min(value, maximum); }

size_t AreaCount() { return World::Root().GetAllBelow<FightArea>().size(); }

}  // namespace

void InGameCamara::OnCreate() {
  // A newer camera replaces the older one and destroys its node, so only one stays in charge.
  if (instance) instance->node().Destroy();
  instance = this;
  // The mask is saved here, before InitBlack narrows it to the player's heroes, and FadeInCo puts
  // it back.
  oldMask = mainCamera->mask;
}

void InGameCamara::Init() {
  SetFightArea(FightArea::startFightArea);
  // SetFightArea has just written the area number, so clearing it has to come second. A stage with
  // a single area shows none.
  if (AreaCount() < 2) PlayTimeGroup::instance->areaText->SetText("");
}

void InGameCamara::SetFightArea(Ref<FightArea> fightArea) {
  currentFightArea = fightArea;
  SetCameraArea(fightArea->mapSize);
  PlayTimeGroup::instance->areaText->SetText(Localization("Code/InGameCamara_Area", fightArea->mapNumber, AreaCount()));
}

void InGameCamara::SetCameraArea(FightArea::MapSize mapSize) {
  // Areas lie side by side along x: number 1 starts at 0 and number 3 at 100.
  const float origin = static_cast<float>(currentFightArea->mapNumber - 1) * areaSpacing;
  // A wide screen sees more to the sides, so the camera may travel less. At an aspect of 2 the
  // slack is -1.35, and a range of 0 to 13 shrinks to 1.35 to 11.65. At 1.6 it is 1.05, and the
  // range grows to -1.05 to 14.05.
  const float slack = (designAspect - Screen::Size().x / Screen::Size().y) * widthPerAspect;
  const auto limitX = [&](float minimum, float maximum) {
    minimumXPos = minimum - slack;
    maximumXPos = maximum + slack;
  };
  // Only None sets the z limits; the other sizes leave the earlier values in place.
  switch (mapSize) {
    case FightArea::MapSize::None:
      limitX(-10, 10);
      minimumZPos = -96;
      maximumZPos = -79;
      break;
    case FightArea::MapSize::Size2: limitX(origin, origin); break;
    case FightArea::MapSize::Size3: limitX(origin, origin + 13); break;
    case FightArea::MapSize::Size4: limitX(origin, origin + 24); break;
  }

  if (IsArenaMode(GlobalPropertie::CurrentMode())) return;
  Vec3 position = node().position();
  position.x = Limit(position.x, minimumXPos, maximumXPos);
  node().SetPosition(position);
}

void InGameCamara::OnLateFrame() {
  if (!followHeroFSM || isSkillDirection || !currentFightArea) return;
  // Size2 has one fixed view with no range to scroll, so the camera stays where it was put.
  if (currentFightArea->mapSize == FightArea::MapSize::Size2) return;

  Vec3 position = node().position();
  // Each frame closes a tenth of what is left: a gap of 10 becomes 9, then 8.1, which makes the
  // camera slow down as it arrives.
  const Vec3 nearer = Lerp(position, followHeroFSM->position() + standingOffset, followShare);
  switch (GlobalPropertie::CurrentMode()) {
    case Mode::Raid:
    // Raid and GuildWar limit z and then fall through to limit x too. Stage and Mine change x
    // alone, the arena modes and Survival follow without limits, and in any other mode the camera
    // stands still.
    case Mode::GuildWar: position.z = Limit(nearer.z, minimumZPos, maximumZPos); [[fallthrough]];
    case Mode::Stage:
    case Mode::Mine: position.x = Limit(nearer.x, minimumXPos, maximumXPos); break;
    case Mode::Arena:
    case Mode::EliteArena:
    case Mode::Survival: position = nearer; break;
    default: return;
  }
  node().SetPosition(position);
}

void InGameCamara::FollowHeroImediatly(const Ref<MonsterFSM>& hero) {
  // This jumps the whole way at once and ignores the limits, which OnLateFrame applies later in
  // the modes that have them.
  if (hero) node().SetPosition(hero->position() + standingOffset);
}

// The intro camera draws the map and dims it, bars included; the main camera then draws the heroes on top.
void InGameCamara::InitBlack() {
  ingameUiCamera->depth = hudDepthInIntro;
  stageInitDirectionCamera->node().Show();
  stageInitDirectionCamera->brightness = 0;
  mainCamera->mask = LayerMask::Of({keys::MyTeam});
  mainCamera->overlay = true;
  if (LoadingWindow::instance) LoadingWindow::instance->Init(true, "Ready");
}

Routine InGameCamara::FadeInCo(float animationTime) {
  // The fade fills the last second, so an animationTime of 3 waits 2 seconds first. The loading
  // window closes just before the map starts to brighten.
  co_await Seconds(animationTime - fadeInSeconds);
  if (LoadingWindow::instance) LoadingWindow::instance->CloseWindow();

  for (const float start = Time::Now(); Time::Now() - start < fadeInSeconds;) {
    stageInitDirectionCamera->brightness = (Time::Now() - start) / fadeInSeconds;
    co_await NextFrame();
  }
  stageInitDirectionCamera->node().Hide();
  mainCamera->mask = oldMask;
  mainCamera->overlay = false;
  ingameUiCamera->depth = hudDepth;
}

void InGameCamara::SkillDirection(Ref<MonsterFSM> monsterFSM, float directionTime) {
  // A second zoom started midway would record the tilted view as its resting rotation and never
  // return to the true one.
  if (!isSkillDirection && monsterFSM) Restart(cutIn, SkillDirectionCo(monsterFSM->GetHeadTransform(), directionTime));
}

Routine InGameCamara::SkillDirectionCo(Ref<Node> head, float directionTime) {
  isSkillDirection = true;
  const Quat restingRotation = node().rotation();
  // Taken before the first turn, because cameraTarget is a child of this node and swings along
  // with it.
  const Vec3 viewCenter = cameraTarget->position();
  std::array<Quat, zoomSteps> rotations;

  Vec3 focus = viewCenter;
  for (int i = 0; i < zoomSteps; ++i) {
    // If the head disappears during the zoom, the last known position stays the focus.
    if (head) focus = head->position();
    // The share runs from 0 to 0.9, so the view stops just short of the head. Ten steps of 0.3
    // take the field of view from 5 down to 2.
    node().LookAt(Lerp(viewCenter, focus, static_cast<float>(i) / zoomSteps));
    rotations[i] = node().rotation();
    SetFieldOfView(mainCamera->fieldOfView - zoomPerStep);
    co_await Seconds(zoomStepSeconds);
  }
  co_await Seconds(directionTime);
  // The camera already stands at rotation 9, so the way back begins at 8. These nine steps bring
  // the field of view to 4.7, and the reset below supplies the rest and clears any rounding error.
  for (int i = zoomSteps - 2; i >= 0; --i) {
    node().SetRotation(rotations[i]);
    SetFieldOfView(mainCamera->fieldOfView + zoomPerStep);
    co_await Seconds(zoomStepSeconds);
  }

  node().SetRotation(restingRotation);
  SetFieldOfView(defaultFieldOfView);
  isSkillDirection = false;
}

// Both cameras need the same angle, or the bars and floating texts would drift away from the units
// during a zoom.
void InGameCamara::SetFieldOfView(float degrees) {
  mainCamera->fieldOfView = degrees;
  ingameUiCamera->fieldOfView = degrees;
}
