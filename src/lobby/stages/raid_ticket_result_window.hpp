// Applies the answer to a sweep, and shows what it brought.
#pragma once

#include "ui/windows/row_list.hpp"
#include "ui/windows/vyr_window.hpp"

class ItemSlot;
class Label;
namespace MsgStruct {
struct RESULT_USE_RAID_TICKET;
}

class RaidTicketResultWindow : public VyrWindow {
 public:
  VYR_COMPONENT(RaidTicketResultWindow, VyrWindow, celebrationEffecto);
  static inline Ref<RaidTicketResultWindow> instance;

  RaidTicketResultWindow();

  // Call it once for each answer: it adds the gold gained to the player's, so a repeat would count
  // that gold twice.
  void Init(const MsgStruct::RESULT_USE_RAID_TICKET& resultUseRaidTicket);
  // Also runs whenever the window hides, so no rows outlast a showing.
  void DestroyIconBoxs() { itemBoxList.Clear(); }

 private:
  void OnAttach() override;
  void OnHide() override;

  Template celebrationEffecto;
  Child<Label> expText;
  Child<Label> goldText;
  RowList<ItemSlot> itemBoxList{this, "ItemListView/ItemListTr/ItemIcon"};
};
