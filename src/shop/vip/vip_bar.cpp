/*
 * Draws the level, the experience and the fill from the server's VIP data and the table row of
 * that level.
 */
#include "shop/vip/vip_bar.hpp"

#include "base/format.hpp"
#include "content/tables/global_data.hpp"
#include "net/server_message.hpp"
#include "shop/goods.hpp"

VIPBar::VIPBar(Component* window)
    : vipLvText(window, "VipBar/Level"), vipExpText(window, "VipBar/Exp"), vipSlider(window, "VipBar/Fill") {}

void VIPBar::Refresh() {
  const MsgStruct::VIPInfo& vip = ServerMessage::instance->vipInfo;
  // Null for a level without a row: the experience text is then blank and the bar empty.
  const VIPAttribute* row = GlobalData::instance->VIPAttributeMap(vip.lv);
  vipLvText->SetText(Format("VIP {0}", vip.lv));
  vipExpText->SetText(row ? Format("{0} / {1}", vip.exp, row->maxExp) : "");
  vipSlider->fillAmount = row ? Goods::Progress(vip.exp, row->maxExp) : 0;
}
