// The popup that presents a hero: one that was just obtained, or a preview of one that is not owned yet.
#pragma once

#include "engine/scene/component.hpp"

class Label;
struct MonsterAttribute;

class GetHeroWindow : public Component {
 public:
  VYR_COMPONENT(GetHeroWindow, Component, boxOpenEffect, SetInstance, MessageClose);
  static inline Ref<GetHeroWindow> instance;

  void SetInstance() { instance = this; }

  // Also announces the hero in the chat. The popup stays shown until the player closes it.
  void Init(int heroID);
  void PreviewHeroInit(int heroID);
  void MessageClose();

 private:
  void OnAttach() override;
  void OnShow() override;
  void OnHide() override;

  Routine LoadHero3DMeshCo(const MonsterAttribute* row);

  Template boxOpenEffect;
  Child<> spawnPoint{this, "UI/SpawnPoint"};
  Child<Label> comment{this, "UI/Comment"};
  Ref<Node> SelectedGo;
  RoutineHandle LoadHero3DMeshCo_;
};
