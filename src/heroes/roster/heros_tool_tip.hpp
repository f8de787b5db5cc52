// Shows the portraits and levels of a team for as long as it is pressed.
#pragma once

#include "base/ordered_map.hpp"
#include "ui/widgets/held_card.hpp"
#include "wire/records/heroes.hpp"

class HerosToolTip : public HeldCard {
 public:
  VYR_COMPONENT(HerosToolTip, HeldCard);

  // Heroes beyond a full deck are left out.
  void SetInfo(OrderedMap<int64_t, MsgStruct::HeroInfo> heroes) { heroInfoMap = std::move(heroes); }

 private:
  Template CardTemplate() const override;
  Vec2 CardOffset(Vec2 icon) const override;
  void Fill(Node& card) const override;

  OrderedMap<int64_t, MsgStruct::HeroInfo> heroInfoMap;
};
