// Raises a piece of equipment by one enchant level at a time, for gold and enchant stones.
#pragma once

#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "ui/windows/vyr_window.hpp"
#include "wire/messages/items.hpp"
#include "wire/records/heroes.hpp"

class EnchantItemWindow : public VyrWindow {
 public:
  VYR_COMPONENT(EnchantItemWindow, VyrWindow, celebrationEffecto, MessageEnchant);
  static inline Ref<EnchantItemWindow> instance;

  void SetInstance() { instance = this; }
  // Shows the item as the player state has it now.
  void Init(const MsgStruct::ItemInfo& itemInfo, bool isOpenAni);
  void MessageEnchant();

 private:
  // The answer names no costs, so they are kept from the request.
  struct Attempt {
    int64_t itemUID;
    int64_t stoneUID;
    int stones;
    int price;
  };

  void OnAttach() override { SetInstance(); }
  void OnHide() override;

  void Refresh();
  static void ResultEnchantItem(const Attempt& attempt, const MsgStruct::RESULT_ENCHANT_ITEM& answer);
  void Present(const MsgStruct::RESULT_ENCHANT_ITEM& answer);
  Routine EnchantResultCo(MsgStruct::RESULT_ENCHANT_ITEM answer);

  int64_t itemUID = 0;
  int enchantPrice = 0;
  int needEnchantStoneCount = 0;

  Template celebrationEffecto;
  Child<Image> itemIcon{this, "Item/Icon"};
  Child<Image> itemBg{this, "Item/GradeBg"};
  Child<Label> enchantLevel{this, "Item/Count"};
  Child<Label> nameText{this, "Name"};
  Child<Label> _StatText{this, "StatHeading"};
  Child<Label> addStatTypes{this, "Stats"};
  Child<> addOptionObtainText{this, "AddOption"};
  Child<Label> enchantPriceText{this, "Price/Text"};
  Child<Label> enchantStoneCount{this, "Stones/Text"};
  Child<Label> myEnchantStoneCount{this, "OwnedStones/Text"};
  Child<> btnEnchant{this, "BtnEnchant"};
  Child<> enchantProcess{this, "EnchantProcess"};
  Child<Image> forgedIcon{this, "EnchantProcess/Forged"};
};
