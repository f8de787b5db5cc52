// The banner that sweeps over the screen, in slow motion, when a boss appears.
#pragma once

#include "engine/scene/component.hpp"

class Image;
class Label;

class BossAppearance : public Component {
 public:
  VYR_COMPONENT(BossAppearance, Component);

  static inline Ref<BossAppearance> instance;

  void SetInstance() { instance = this; }
  void Init(std::string bossName);

  bool isStartBossBattleSound = false;  // this battle's boss has been announced

 private:
  Routine AppearCo(std::string bossName);
  void Slide(float distance, float seconds);

  Child<Image> imageBackGround{this, "ImageBackGround"};
  Child<> imageDeco{this, "ImageDeco"};
  Child<> imageBoss{this, "ImageBoss"};
  Child<Label> textBossName{this, "TextBossName"};
  std::vector<std::pair<Ref<Node>, float>> homes;  // each sliding piece, and its x at rest
  RoutineHandle appearing;
};
