// A hero on the deck screen, in its list or in a slot of the deck.
#pragma once

#include "engine/scene/component.hpp"

class Image;
class Label;
struct MonsterAttribute;
namespace MsgStruct {
struct HeroInfo;
}

class SelectHeroItem : public Component {
 public:
  enum class Mode { list, deck };
  enum class BoxState { Default, Selected, Limit };
  VYR_COMPONENT(SelectHeroItem, Component, MessageSelect);

  SelectHeroItem();

  void Init(Mode newMode, const MonsterAttribute& monsterAttribute, const MsgStruct::HeroInfo& heroInfo,
            bool isUseable);
  void Refresh(bool isUseable);
  void SetSeletState(BoxState state);

  void MessageSelect();
  void ListModeSelect();
  void DeckModeSelect();

  // Puts the hero of a list entry into the deck, and sends a copy flying there.
  void AddDeck();
  // A deck entry fades on its way back to the list.
  void RemoveDeck();
  // A deck entry closes the gap on its left.
  void MoveSlot();
  static Routine WaitAndDestroy(Ref<Node> go, float waitTime);

  Mode mode = Mode::list;
  int64_t heroUID = 0;
  BoxState boxState = BoxState::Default;
  bool isSelected = false;
  int slotNumber = 0;

 private:
  void OnHide() override;

  Child<Image> gradeBg;
  Child<Image> icon;
  Child<Image> levelBg;
  Child<Label> level;
  Child<> iconCheck{this, "IconCheck"};
  Ref<Node> copyBox;
};
