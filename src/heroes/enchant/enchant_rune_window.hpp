// Levels a rune by feeding it other runes of its element.
#pragma once

#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "ui/windows/row_list.hpp"
#include "ui/windows/vyr_window.hpp"
#include "wire/records/heroes.hpp"

// One rune that can be fed.
class EnchantRuneListItem : public Component {
 public:
  // MessageClick is listed here by name, so renaming the method means changing this list as well.
  VYR_COMPONENT(EnchantRuneListItem, Component, MessageClick);

  void Init(const MsgStruct::RuneInfo& rune);
  // A tap only forwards to SelectItem, which is public too, so a row can also be picked without a
  // tap.
  void MessageClick() { SelectItem(); }
  void SelectItem();
  void ShowSelectMark() { selectMark->Show(); }
  void HideSelectMark() { selectMark->Hide(); }
  // Destroys the row's whole node and not just this component, so the icon, the labels and the
  // mark below it go too.
  void DestorySelf() { node().Destroy(); }

  // Held by value, so it does not follow later changes to the record it was taken from.
  MsgStruct::RuneInfo runeInfo;

 private:
  Child<Image> runeIcon{this, "Icon"};
  Child<Image> runeBg{this, "GradeBg"};
  Child<Label> lvText{this, "Count"};
  Child<> selectMark{this, "SelectMark"};
};

// InventoryWindow::Enchant opens this window by passing Init the record of the rune shown in one
// of its panels.
class EnchantRuneWindow : public VyrWindow {
 public:
  VYR_COMPONENT(EnchantRuneWindow, VyrWindow, MessageAutoSelect, MessageEnchant);
  static constexpr int MAX_SELECT_COUNT = 10;
  // InventoryWindow::Enchant reaches the window through this reference, so SetInstance has to run
  // before a rune can be enchanted from there.
  static inline Ref<EnchantRuneWindow> instance;

  void SetInstance() { instance = this; }
  // Nothing is chosen yet.
  void Init(const MsgStruct::RuneInfo& runeInfo, bool isAni);
  void MessageClose() override;

  // Chooses the material, or puts it back.
  void ShowRuneInfo(EnchantRuneListItem& entry);
  // Fills the choice up with runes of level 1.
  void MessageAutoSelect();
  void MessageEnchant();

 private:
  void OnAttach() override;

  bool IsChosen(const EnchantRuneListItem& entry) const;
  void RefreshRuneList();
  void DestroyItemList();
  void RefreshChoice();
  void RefreshGetExpInfo();
  void ShowProgress(int lv, int exp);
  void ResutEnchantRune(const MsgStruct::RuneInfo& runeInfo);

  // A copy as well: a newer record has to be assigned here before the window can show it.
  MsgStruct::RuneInfo enchantRuneInfo;
  // These are references to row components, not rune records, so a choice is tied to the rows on
  // screen and does not carry over to rows built later.
  std::vector<Ref<EnchantRuneListItem>> selectedBoxList;  // in the order chosen
  int enchantPrice = 0;

  RowList<EnchantRuneListItem> itemBoxList{this, "List/Rows/RuneBox"};
  Child<> emptyNotice{this, "List/Empty"};
  Child<Image> runeIcon{this, "Rune/Icon"};
  Child<Image> runeBg{this, "Rune/GradeBg"};
  Child<Label> runeLevel{this, "Rune/Count"};
  Child<Label> nameText{this, "Name"};
  Child<Label> valueText{this, "Value"};
  Child<Label> lvNExpText{this, "LevelAndExp"};
  Child<Image> expBar{this, "ExpBar/Fill"};
  Child<Label> selectText{this, "Selected"};
  Child<Label> priceText{this, "Price/Text"};
  Child<> btnSelect{this, "BtnSelect"};
  Child<> btnEnchant{this, "BtnEnchant"};
};
