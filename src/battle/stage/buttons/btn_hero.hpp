// The portraits of the deck's heroes, with which the player picks the one to steer.
#pragma once

#include "base/ordered_map.hpp"
#include "engine/scene/component.hpp"

class Image;
class MonsterFSM;

class BtnHero : public Component {
 public:
  VYR_COMPONENT(BtnHero, Component, index, MessageSelectHero);
  static inline OrderedMap<int, Ref<BtnHero>> btnHeroMaps;  // by slot, from 1

  // The portraits that exist, and the living hero of a slot.
  static std::vector<Ref<BtnHero>> All();
  static Ref<MonsterFSM> HeroOf(int slot);

  void Init(Ref<MonsterFSM> hero, bool isShow);
  void MessageSelectHero();
  void SelectHero();
  void SetUnSelectState();
  // Blinks from now on whenever the hero is low on health.
  void CheckingHealth();
  void IsShowUI(bool isShow) { ui->SetShown(isShow); }
  void DieHero() { monsterFSM = {}; }
  void SetDieState();
  void Clear();
  void SetDisableSkillBtn();
  void Destroy() { StopAllRoutines(); }

  int index = 1;
  Ref<MonsterFSM> monsterFSM;

 private:
  void OnAttach() override;
  Routine FrameAnimCo();
  Routine CheckingHealthCo();
  Routine BlinkCo(float fadeTime, float pause);

  Child<> ui{this, "UI"};
  Child<Image> heroIcon{this, "UI/MaskGroup/SkillIcon"};
  Child<Image> selectBg{this, "UI/MaskGroup/SelectBg"};
  Child<> warningImage{this, "UI/MaskGroup/WarningImage"};
  Child<Image> btnAttackFrame{this, "UI/BtnAttackFrame"};
  Child<Image> btnAttackFrameSelect{this, "UI/BtnAttackFrameSelect"};
  RoutineHandle frameAnim;
  RoutineHandle healthWatch;
};

class BtnHeroGroup : public Component {
 public:
  VYR_COMPONENT(BtnHeroGroup, Component);
  static inline Ref<BtnHeroGroup> instance;

  // They stay hidden in survival, and until the tutorial has introduced them.
  void IsShow(bool isShow);

 private:
  void OnAttach() override { instance = this; }
};
