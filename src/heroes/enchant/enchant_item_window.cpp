/*
 * Shows an item with its next enchant level, sends the attempt to the server and plays out the
 * result. Refresh stores the price and the stones needed, and MessageEnchant checks and sends by
 * them. When the answer comes, ResultEnchantItem first updates the player state, whether or not
 * the window is still open; Present then starts the animation or, if the window is closed, just
 * refreshes the windows behind. The routine ends with Refresh, which readies the window for
 * another attempt.
 */
#include "heroes/enchant/enchant_item_window.hpp"

#include "content/tables/global_data.hpp"
#include "content/tables/growth_rules.hpp"
#include "engine/animation/animator.hpp"
#include "engine/time/tween.hpp"
#include "heroes/detail/hero_info_window.hpp"
#include "heroes/detail/stat_table.hpp"
#include "heroes/inventory/faces.hpp"
#include "heroes/inventory/inventory_window.hpp"
#include "net/request.hpp"
#include "net/server_message.hpp"
#include "ui/dialogs/confirm_box.hpp"
#include "ui/player/look_ups.hpp"
#include "ui/player/wallet.hpp"
#include "ui/text/localization.hpp"
#include "ui/text/vocabulary.hpp"
#include "ui/widgets/looks.hpp"

namespace {

using namespace Definition;
using MsgStruct::ItemInfo;
using MsgStruct::RESULT_ENCHANT_ITEM;

constexpr float forgeSeconds = 2.5f;
constexpr float celebrationSeconds = 0.5f;
constexpr Vec3 celebrationPlace{0, 0, -200};

// The one record that is shown, checked, sent and deducted from.
ItemInfo EnchantStones() { return ServerMessage::ItemInfoMap(GlobalMethod::GetItemUID(ENCHANT_STONE_ID)); }

std::string ValueAt(const ItemStat& itemStat, int enchantLv) {
  return GlobalMethod::StatValueByType(itemStat.stat, Rules::EnchantedValue(enchantLv, itemStat.value));
}

// Below the top level each line holds two values: at level 3, the value at 3 and, after the arrow,
// the value at 4. At the top level the arrow is left out, as there is no next value.
std::string StatLines(const ItemAttribute& row, const ItemInfo& item) {
  std::string lines;
  for (const ItemStat& itemStat : StatsOf(row, item)) {
    lines += Format("<color={2}>{0}</color>  <color={3}>{1}</color>", GlobalMethod::StatString(itemStat.stat),
                    ValueAt(itemStat, item.enchantLv), StatInk::label, StatInk::base);
    if (item.enchantLv < MAX_ENCHANT_LEVEL) {
      lines += Format(" <color={1}>→ {0}</color>", ValueAt(itemStat, item.enchantLv + 1), StatInk::addition);
    }
    lines += "\n";
  }
  return lines;
}

std::string SuccessMessage(const RESULT_ENCHANT_ITEM& answer) {
  std::string message = Localization("ConfirmBox/강화_성공");
  if (answer.addStatType == Stat::None) return message;
  // Read after ResultEnchantItem has raised the item, so the extra stat is shown at its new level.
  const int level = ServerMessage::ItemInfoMap(answer.itemUID).enchantLv;
  return message + "\n" +
         Localization("Code/EnchantItemWindow_GetAdditionalStat", GlobalMethod::StatString(answer.addStatType),
                      ValueAt({answer.addStatType, answer.addStatValue}, level));
}

void RefreshWindowsBehind() {
  if (InventoryWindow::instance->IsActive()) InventoryWindow::instance->RefreshUI();
  HeroInfoWindow::RefreshIfShown();
}

}  // namespace

void EnchantItemWindow::Init(const ItemInfo& itemInfo, bool isOpenAni) {
  // Only the uid is kept; Refresh reads the record again, so other fields of itemInfo do not reach
  // the screen.
  itemUID = itemInfo.uID;
  node().Show();
  if (isOpenAni) GlobalMethod::OpenFunc(node());
  Refresh();
}

void EnchantItemWindow::OnHide() {
  VyrWindow::OnHide();
  // A presentation that is cut short still owes the other windows its news. Not at once, since the scene may be ending.
  if (enchantProcess && enchantProcess->IsSelfShown()) Tween::After(node(), 0, RefreshWindowsBehind);
}

void EnchantItemWindow::Refresh() {
  const ItemInfo item = ServerMessage::ItemInfoMap(itemUID);
  const ItemAttribute& row = GlobalData::instance->ItemAttributeMap(item.iD);
  // Hiding this also marks the presentation as over: OnHide takes a shown enchantProcess to mean
  // that the windows behind have not been refreshed yet.
  enchantProcess->Hide();
  FaceOf(item).Draw(*itemIcon, *itemBg, *enchantLevel);
  nameText->SetText(ItemName(item.iD));

  enchantPrice = Rules::ItemEnchantPrice(row, item.enchantLv);
  needEnchantStoneCount = Rules::ItemEnchantStones(*GlobalData::instance, item.enchantLv);
  enchantPriceText->SetText(Format("{0:n0}", enchantPrice));
  enchantStoneCount->SetText(std::to_string(needEnchantStoneCount));
  myEnchantStoneCount->SetText(std::to_string(EnchantStones().count));

  const bool canGrow = item.enchantLv < MAX_ENCHANT_LEVEL;
  _StatText->SetText(Localization(canGrow ? "Window/EnchantItem_EnchantSuccess" : "Basic/MaxLevel"));
  addStatTypes->SetText(StatLines(row, item));
  // Asks about the level to be reached: at level 2 the notice depends on whether level 3 brings a
  // stat.
  addOptionObtainText->SetShown(canGrow && Rules::BringsExtraStat(item.enchantLv + 1));
  GlobalMethod::EnableButton(*btnEnchant, true, true);
  if (!canGrow) GlobalMethod::EnableButton(*btnEnchant, false, false);
}

void EnchantItemWindow::MessageEnchant() {
  const ItemInfo stones = EnchantStones();
  // The test for zero counts when needEnchantStoneCount is 0: then 0 < 0 is false, yet the request
  // still needs the uid of a stone record.
  if (stones.count == 0 || stones.count < needEnchantStoneCount) return NotifyTerm("ConfirmBox/강화석_부족");
  if (GlobalMethod::Gold() < enchantPrice) return NotifyTerm("ConfirmBox/골드_부족");
  if (ServerMessage::ItemInfoMap(itemUID).enchantLv >= MAX_ENCHANT_LEVEL) {
    return NotifyTerm("ConfirmBox/아이템_이미_최고레벨");
  }

  GlobalMethod::EnableButton(*btnEnchant, false, true);
  // Copied into the callback, which holds no pointer to this window. The costs therefore stay
  // those of this request, even if the window shows another item by the time of the answer.
  const Attempt attempt{itemUID, stones.uID, needEnchantStoneCount, enchantPrice};
  ServerMessage::Ask<RESULT_ENCHANT_ITEM>(
      MsgStruct::REQUEST_ENCHANT_ITEM{.enchantItemUID = itemUID, .enchantStoneUID = stones.uID},
      [attempt](const RESULT_ENCHANT_ITEM& answer) {
        // The state must change before Present, because the forged icon and the success message
        // read the raised item from it.
        ResultEnchantItem(attempt, answer);
        if (instance) instance->Present(answer);
      });
}

// A failed attempt costs as much as one that works.
void EnchantItemWindow::ResultEnchantItem(const Attempt& attempt, const RESULT_ENCHANT_ITEM& answer) {
  auto& items = ServerMessage::instance->itemInfoMap;
  if (answer.isSuccess && items.contains(attempt.itemUID)) {
    Rules::RaiseEnchantLevel(items.at(attempt.itemUID), answer.addStatType, answer.addStatValue);
  }
  // Taken from the gold held now, not from the amount at the time of the request, so changes in
  // between are kept.
  GlobalMethod::SetGold(GlobalMethod::Gold() - attempt.price);
  if (items.contains(attempt.stoneUID)) items.at(attempt.stoneUID).count -= attempt.stones;
}

void EnchantItemWindow::Present(const RESULT_ENCHANT_ITEM& answer) {
  if (!IsActive()) return RefreshWindowsBehind();
  Start(EnchantResultCo(answer));
}

// The answer is taken by value because the routine goes on after its caller has returned; a
// reference could dangle after the first wait.
Routine EnchantItemWindow::EnchantResultCo(RESULT_ENCHANT_ITEM answer) {
  forgedIcon->SetSprite(FaceOf(ServerMessage::ItemInfoMap(answer.itemUID)).icon);
  enchantProcess->Show();
  enchantProcess->Get<Animator>()->Play("EnchantEffect");
  co_await Seconds(forgeSeconds);

  if (answer.isSuccess) {
    Instantiate(celebrationEffecto, node())->SetLocalPosition(celebrationPlace);
    co_await Seconds(celebrationSeconds);
    ConfirmBox::Notify(SuccessMessage(answer));
  } else {
    NotifyTerm("ConfirmBox/강화_실패");
  }
  RefreshWindowsBehind();
  Refresh();
}
