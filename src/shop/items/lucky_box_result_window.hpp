// Shows what a box or the merchant brought. The player has it before the show begins, so closing early loses nothing.
#pragma once

#include "engine/animation/animator.hpp"
#include "engine/ui/image.hpp"
#include "ui/windows/row_list.hpp"
#include "ui/windows/vyr_window.hpp"
#include "wire/messages/shops.hpp"

// Opens by itself when a purchase is answered: `OnAttach` listens for both server events, and each
// leads to its own `Init`.
class LuckyBoxResultWindow : public PopupWindow {
 public:
  VYR_COMPONENT(LuckyBoxResultWindow, PopupWindow, blingblingEffect, boxOpenEffect);
  static inline Ref<LuckyBoxResultWindow> instance;

  void SetInstance() { instance = this; }

  void Init(const MsgStruct::RESULT_BUY_LUCKY_BOX& result);
  void Init(const MsgStruct::ItemInfo& thisTImeItemInfo, const MsgStruct::ItemInfo& finalItemInfo);

  // Needs no window, only a node with the children ItemMask, Name, Count and CompleteSet, laid out
  // as in this window's list.
  static void SetIcon(Node& go, int itemID, int itemCount);
  void DestroyItemList() { itemList.Clear(); }
  void MessageClose() override;

 private:
  void OnAttach() override;
  void OnHide() override;

  // Awaits `OpenBoxCo` before it adds the first reward.
  Routine TakeItemDirectionCo(OrderedMap<int32_t, int32_t> rewardItemCountMap,
                              OrderedMap<int64_t, MsgStruct::HeroInfo> takeHeroMap);
  Routine OpenBoxCo();
  Node& AddIcon(int itemID, int itemCount);

  Template blingblingEffect;
  Template boxOpenEffect;
  RowList<> itemList{this, "ItemList/ItemBox"};
  Child<> boxIconGo{this, "BoxIcon"};
  Child<Image> boxImage{this, "BoxIcon/BoxImage"};
  // Sits on the same node as `boxIconGo` and is enabled only while the box is being opened.
  Child<Animator> animator{this, "BoxIcon"};
  Child<> btnConfirm{this, "BtnConfirm"};
  Child<> effectBg{this, "EffectBg"};

  // Handle of the running show, through which `Init` restarts it and `MessageClose` stops it.
  RoutineHandle presentation;
};
