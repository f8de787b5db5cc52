// The player's VIP level and the way to the next, as a member of a window whose template has a `vip-bar`.
#pragma once

#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"

class VIPBar {
 public:
  explicit VIPBar(Component* window);

  void Refresh();

 private:
  Child<Label> vipLvText;
  Child<Label> vipExpText;
  Child<Image> vipSlider;
};
