// A hero's face on the result window, with the experience of the run filling its bar.
#pragma once

#include "engine/scene/component.hpp"
#include "wire/records/heroes.hpp"

class Image;
class Label;

class StageResultHeroIcon : public Component {
 public:
  VYR_COMPONENT(StageResultHeroIcon, Component);

  // The hero's record is written when the bar has filled, or when the icon goes away before that, unless a sign-in
  // has brought the server's meanwhile.
  void Init(int64_t heroUID, int heroGetExp);

 private:
  void OnAttach() override;
  void OnHide() override { Store(); }
  Routine UpdateExpCo(int heroGetExp);
  Routine FillBarCo(int gain);
  void ShowProgress(int level, float exp);
  void ShowMax(bool withNotice);
  void Store();

  Child<Image> icon{this, "FaceIcon"};
  Child<Label> textLevel{this, "Level"};
  Child<Image> sliderFill{this, "SliderFill"};
  Child<Label> textGetExp{this, "GetExp"};
  Child<> notice{this, "Notice"};
  MsgStruct::HeroInfo heroInfo;
  std::optional<int> unstoredExp;
  RoutineHandle expRoutine;
};
