/*
 * Stores what a purchase brought and then shows it, starting from two server events. A box gets a
 * staged show that runs as a routine: the box falls, sparkles and bursts, then the rewards appear
 * one by one, with a pause for each new hero. A merchant's item appears at once, without the box.
 * Both paths build their icons through `AddIcon` and reveal the confirm button last. Closing stops
 * the routine, and hiding clears away what the show left on the box.
 */
#include "shop/items/lucky_box_result_window.hpp"

#include "content/bundles/asset_bundle_loader.hpp"
#include "content/tables/global_data.hpp"
#include "engine/time/tween.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/mask.hpp"
#include "heroes/obtain/get_hero_window.hpp"
#include "net/lobby_signals.hpp"
#include "net/requests/shops.hpp"
#include "net/server_message.hpp"
#include "shop/goods.hpp"
#include "ui/player/quests.hpp"
#include "ui/player/wallet.hpp"
#include "ui/text/localization.hpp"
#include "ui/widgets/icons.hpp"

namespace {

using Definition::QuestActionType;
using MsgStruct::HeroInfo;
using MsgStruct::ItemInfo;

// The box starts at 1.8 times its size and shrinks to 1.3 within `fallSeconds`, which makes it
// seem to drop.
constexpr float fallingBoxScale = 1.8f;
constexpr float boxScale = 1.3f;
constexpr float fallSeconds = 0.6f;
constexpr int sparkleCount = 8;
constexpr Vec3 sparklePlace{0, 0, -90};
constexpr float beatSeconds = 0.2f;  // between two sparkles, and between two rewards
constexpr float suspenseSeconds = 1.2f;
constexpr float burstSeconds = 0.4f;

constexpr float newIconScale = 0.4f;
constexpr float iconGrowSeconds = 0.5f;
constexpr float iconFadeSeconds = 1;
constexpr int picturesOfASet = 3;

void StoreRewards(const MsgStruct::RESULT_BUY_LUCKY_BOX& result) {
  for (const ItemInfo& item : result.rewardItemInfoList) ServerMessage::StoreItem(item);
  for (const auto& [uid, hero] : result.takeHeroMap) {
    // A hero that `StoreHero` turns down advances neither of the two quests.
    if (!ServerMessage::StoreHero(uid, hero, result.protocol)) continue;
    GlobalMethod::QuestUpdate(QuestActionType::GetHero, hero.iD, 0, 1);
    GlobalMethod::QuestUpdate(QuestActionType::AchiveHeroCount, 0, 0, 1);
  }
  // The answer carries the crystals that remain, not the sum spent, so the balance is set and not
  // reduced.
  GlobalMethod::SetCrystal(result.remainCrystal);
  ServerMessage::StoreItem(result.keyItemInfo);
}

Routine MeetHeroCo(int heroID) {
  const Ref<GetHeroWindow> popup = GetHeroWindow::instance;
  popup->Init(heroID);
  // The wait also ends when the popup itself is gone; otherwise the show would never go on.
  co_await Until([popup] { return !popup || !popup->node().IsShown(); });
}

}  // namespace

void LuckyBoxResultWindow::OnAttach() {
  SetInstance();
  Listen(ServerMessage::luckyBoxOpened, [this](const auto& result) { Init(result); });
  Listen(ServerMessage::userShopItemBought, [this](const auto& bought, const auto& held) { Init(bought, held); });
}

void LuckyBoxResultWindow::Init(const MsgStruct::RESULT_BUY_LUCKY_BOX& result) {
  // Must come before the show, which can be closed at any moment and stores nothing itself.
  StoreRewards(result);
  const LuckyBoxAttribute& box = GlobalData::instance->LuckyBoxAttributeMap(result.luckyBoxId);
  boxImage->SetSprite(AssetBundleLoader::LoadSprite(box.imageName));
  node().Show();
  // Comes back at the end of the routine, once all rewards are on view.
  btnConfirm->Hide();
  Restart(presentation, TakeItemDirectionCo(result.rewardItemCountMap, result.takeHeroMap));
}

// The first record is only shown and the second only stored, so swapping them would put a wrong
// count in the player's bag.
void LuckyBoxResultWindow::Init(const ItemInfo& thisTImeItemInfo, const ItemInfo& finalItemInfo) {
  ServerMessage::StoreItem(finalItemInfo);
  ServerMessage::RequestShopItemList();
  ServerMessage::userInfoChanged.Raise();

  node().Show();
  boxIconGo->Hide();
  effectBg->Show();
  DestroyItemList();
  const Node& icon = AddIcon(thisTImeItemInfo.iD, thisTImeItemInfo.count);
  // Merchant's goods appear without the mask and on a plain background, unlike the rewards from a
  // box.
  icon.Find<Mask>("ItemMask")->SetEnabled(false);
  icon.Find<Image>("IconBg")->SetSprite({"UI/UIMain/ItemIconBg"});
  btnConfirm->Show();
}

// The maps are taken by value because the routine runs on over many frames, long after the event's
// arguments are gone.
Routine LuckyBoxResultWindow::TakeItemDirectionCo(OrderedMap<int32_t, int32_t> rewardItemCountMap,
                                                  OrderedMap<int64_t, HeroInfo> takeHeroMap) {
  DestroyItemList();
  effectBg->Hide();
  co_await OpenBoxCo();
  effectBg->Show();

  std::vector<std::pair<int, int>> rewards(rewardItemCountMap.begin(), rewardItemCountMap.end());
  // Sorts by count, smallest first: counts of 10, 1 and 3 appear as 1, 3, 10. Rewards with equal
  // counts have no guaranteed order.
  std::ranges::sort(rewards, {}, &std::pair<int, int>::second);
  for (const auto& [itemID, count] : rewards) {
    AddIcon(itemID, count);
    co_await Seconds(beatSeconds);

    // The item's first value is read as a hero's id. If a hero of that id was just received, the
    // show halts at this icon until the hero's popup is closed.
    const int heroID = Truncate(GlobalData::instance->ItemAttributeMap(itemID).values[0]);
    for (const auto& [uid, hero] : takeHeroMap) {
      if (hero.iD == heroID) co_await MeetHeroCo(heroID);
    }
  }
  btnConfirm->Show();
}

// Takes about 3.2 seconds: 8 sparkles at 0.2 make 1.6, then 1.2 of suspense and 0.4 for the burst.
// The fall runs alongside the first sparkles and is not waited for.
Routine LuckyBoxResultWindow::OpenBoxCo() {
  boxIconGo->Show();
  boxIconGo->SetLocalScale(fallingBoxScale);
  Tween::Scale(boxIconGo, Vec3(boxScale), fallSeconds).Eased(Ease::OutQuint);
  animator->SetEnabled(true);

  for (int sparkle = 0; sparkle < sparkleCount; ++sparkle) {
    Instantiate(blingblingEffect, boxIconGo)->SetLocalPosition(sparklePlace);
    co_await Seconds(beatSeconds);
  }
  co_await Seconds(suspenseSeconds);

  boxIconGo->Hide();
  const Ref<Node> burst = Instantiate(boxOpenEffect, node());
  burst->SetSiblingIndex(effectBg->SiblingIndex());  // behind all but the window's dimmer
  burst->SetLocalScale({boxScale, boxScale, 1});
  co_await Seconds(burstSeconds);
  animator->SetEnabled(false);
}

// Each icon grows for 0.5 seconds and fades in over 1, but the next one follows after 0.2, so
// several are in motion at once. The node returned belongs to `itemList` and is gone after
// `DestroyItemList`.
Node& LuckyBoxResultWindow::AddIcon(int itemID, int itemCount) {
  Node& icon = itemList.Add();
  Tween::Fade(icon.Find("ItemMask"), 1, iconFadeSeconds);
  icon.SetLocalScale(newIconScale);
  Tween::Scale(icon, Vec3(1), iconGrowSeconds).Eased(Ease::InQuad);
  SetIcon(icon, itemID, itemCount);
  return icon;
}

void LuckyBoxResultWindow::SetIcon(Node& go, int itemID, int itemCount) {
  const ItemAttribute& item = GlobalData::instance->ItemAttributeMap(itemID);
  const Sprite picture = AssetBundleLoader::LoadSprite(item.iconName);
  // Only the exact number of stones for a hero counts as a set. One more or one fewer is shown as
  // ordinary stones with their count.
  const bool isSet = item.itemType == Definition::ItemType::SoulStone && itemCount == Goods::SoulStonesForAHero();

  go.Find<Image>("ItemMask/GradeBg")->SetSprite(GlobalMethod::ItemGradeSprite(item.itemGrade));
  go.Find<Image>("ItemMask/ItemIcon")->SetSprite(picture);
  go.Find<Label>("Name")->SetText(Goods::ItemName(item.id) + (isSet ? " " + Localization("Basic/Set") : ""));
  go.Find<Label>("Count")->SetText(ToText(itemCount));
  go.Find("CompleteSet")->SetShown(isSet);
  if (!isSet) return;
  // Counts from 1 because the nodes are named ItemMask1 to ItemMask3.
  for (int number = 1; number <= picturesOfASet; ++number) {
    go.Find<Image>(Format("CompleteSet/ItemMask{0}/ItemIcon", number))->SetSprite(picture);
  }
}

void LuckyBoxResultWindow::MessageClose() {
  // Stopping comes first, or the routine could add further icons to the list just cleared.
  presentation.Stop();
  DestroyItemList();
  PopupWindow::MessageClose();
}

void LuckyBoxResultWindow::OnHide() {
  PopupWindow::OnHide();
  // The sparkles were created as children of the box and are destroyed here. The box's picture is
  // a child too, but it must survive, since the next `Init` gives it a new sprite.
  for (const Ref<Node>& child : boxIconGo->Children()) {
    if (&*child != &boxImage->node()) child->Destroy();
  }
  boxIconGo->Hide();
}
