// The two ways in which a reward is shown: as an icon, and as an icon with its name.
#pragma once

#include "engine/scene/component.hpp"
#include "wire/definition/shops.hpp"

class Image;
class Label;

class IconBox : public Component {
 public:
  VYR_COMPONENT(IconBox, Component);

  IconBox();
  void Init(Definition::RewardType rewardType, int count, int itemID);

  Child<Image> iconImage;
  Child<Image> gradeImage;
  Child<Label> countText;
};

class GeneralItemBox : public Component {
 public:
  VYR_COMPONENT(GeneralItemBox, Component);

  GeneralItemBox();
  void Init(Definition::RewardType rewardType, int rewardID, int count);

  Child<Image> Icon;
  Child<Label> Name;
  Child<Label> Count;
};
