// The card of an enemy's icon: its name, class and element.
#pragma once

#include "ui/widgets/held_card.hpp"

struct MonsterAttribute;
namespace MsgStruct {
struct HeroInfo;
}

class MonsterToolTip : public HeldCard {
 public:
  VYR_COMPONENT(MonsterToolTip, HeldCard);

  void SetInfo(const MonsterAttribute& row, int monsterLevel);
  void SetInfo(const MsgStruct::HeroInfo&) {}  // heroes have no card

  const MonsterAttribute* monsterAttribute = nullptr;
  int level = 0;

 private:
  Template CardTemplate() const override;
  Vec2 CardOffset(Vec2 icon) const override;
  void Fill(Node& card) const override;
};
