// What each VIP level brings.
#pragma once

#include "shop/vip/vip_bar.hpp"
#include "ui/windows/row_list.hpp"

struct VIPAttribute;

// A row is meant to be filled once: Init may start from the label's present text, so a second call
// could repeat its lines.
class VIPBenefitItem : public Component {
 public:
  VYR_COMPONENT(VIPBenefitItem, Component);

  void Init(const VIPAttribute& row);
  void DestoryBox() { node().Destroy(); }

 private:
  Child<Label> titleText{this, "Title"};
  Child<Label> benefitText{this, "Benefit"};
};

class VIPBenefitWindow : public Component {
 public:
  VYR_COMPONENT(VIPBenefitWindow, Component, MessageClose);
  static inline Ref<VIPBenefitWindow> instance;

  void Init();
  void DestoryItemBox() { itemBoxList.Clear(); }
  void MessageClose();

 private:
  void OnAttach() override;

  // Brought up to date by Init, so a change while the window is open shows at the next opening.
  VIPBar vipBar{this};
  RowList<VIPBenefitItem> itemBoxList{this, "ItemList/Content/ItemBox"};
};
