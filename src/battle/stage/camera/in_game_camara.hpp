// The battle camera, which looks down from far away and follows the selected hero within the current fight area.
#pragma once

#include "battle/stage/areas/fight_area.hpp"

class Camera;
class MonsterFSM;

class InGameCamara : public Component {
 public:
  VYR_COMPONENT(InGameCamara, Component);
  static inline Ref<InGameCamara> instance;

  void Init();
  void SetFightArea(Ref<FightArea> fightArea);
  void SetCameraArea(FightArea::MapSize mapSize);
  void FollowHero(Ref<MonsterFSM> hero) { followHeroFSM = hero; }
  void FollowHeroImediatly(const Ref<MonsterFSM>& hero);
  void MoveDirect() { FollowHeroImediatly(followHeroFSM); }

  // Only the player's heroes are seen until `StageDirection` fades the map in, during its last second.
  void InitBlack();
  void StageDirection(float animationTime) { Start(FadeInCo(animationTime)); }
  // Zooms in on the unit's head, holds, and zooms out again. Ignored while one runs.
  void SkillDirection(Ref<MonsterFSM> monsterFSM, float directionTime);

  Child<Camera> mainCamera{this, ""};
  Child<Camera> ingameUiCamera{this, "InGameUICamara"};  // draws the bars and floating texts
  Child<> cameraTarget{this, "CameraTarget"};            // the centre of the view
  Ref<MonsterFSM> followHeroFSM;
  Ref<FightArea> currentFightArea;
  float minimumXPos = 0, maximumXPos = 0, minimumZPos = 0, maximumZPos = 0;
  bool isSkillDirection = false;

 private:
  static constexpr float defaultFieldOfView = 5;

  void OnCreate() override;
  void OnLateFrame() override;
  void SetFieldOfView(float degrees);
  Routine FadeInCo(float animationTime);
  Routine SkillDirectionCo(Ref<Node> head, float directionTime);

  Child<Camera> stageInitDirectionCamera{this, "StageInitDirectionCamera"};
  LayerMask oldMask;
  RoutineHandle cutIn;
};
