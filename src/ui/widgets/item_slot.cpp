/*
 * Shows one item in a slot that can be reused: Show overwrites the icon, count and tool tip, and
 * Clear hides them without removing the slot itself.
 */
#include "ui/widgets/item_slot.hpp"

#include "base/format.hpp"
#include "content/bundles/asset_bundle_loader.hpp"
#include "content/tables/item_rows.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/mask.hpp"
#include "ui/widgets/item_tool_tip.hpp"

ItemSlot::ItemSlot()
    : mask(this, "Mask"), background(this, "Mask/Bg"), icon(this, "Mask/ItemIcon"), countText(this, "Mask/ItemCount") {}

void ItemSlot::Show(const ItemAttribute& item, int count) {
  const bool isSoulStone = item.itemType == Definition::ItemType::SoulStone;
  MarkSoulStone(isSoulStone);
  // A soul stone leaves the background sprite as it was and is set apart by the mask and outline
  // instead.
  if (!isSoulStone) background->SetSprite({Format("UI/UIMain/ItemGradeBg{0}", item.itemGrade)});
  icon->SetSprite(AssetBundleLoader::LoadSprite(item.iconName));
  countText->SetText(count > 1 ? std::to_string(count) : "");
  // GetOrAdd keeps a reused slot at one tool tip.
  mask->node().GetOrAdd<ItemToolTip>()->SetItemInfo(item);
  mask->node().Show();
}

void ItemSlot::Clear() {
  // The outline is not below the mask, so hiding the mask alone would leave it visible.
  MarkSoulStone(false);
  mask->node().Hide();
}

void ItemSlot::MarkSoulStone(bool isSoulStone) {
  mask->SetEnabled(isSoulStone);
  soulStoneOutLine->SetShown(isSoulStone);
}
