// The shops that take the game's own money: lucky boxes, the merchant and the arena shop.
#include "wire/messages/shops.hpp"

#include "base/numbers.hpp"
#include "sandbox/handlers/features.hpp"
#include "sandbox/routes.hpp"

namespace Sandbox {
namespace {

// Both the number of stones on offer each day and the step by which the rotation in ArenaProducts
// moves on from one day to the next.
constexpr int arenaProductCount = 4;
constexpr int arenaStonesInALot = 5;
constexpr int medalsForAGrade = 50;

// What the shops remember about a player between requests, reached through
// player.State<Shopping>().
struct Shopping {
  static constexpr char kind[] = "shopping";

  // The keys run without gaps, because ViewMerchant adds slots only at the end and otherwise
  // clears them all at once.
  WireMap<int32_t, UserShopInfo> merchantSlots;  // from 0
  // Holds the last purchase alone, which is enough to allow one purchase a day of each stone.
  WireMap<int32_t, SYSTEMTIME> arenaBuyDates;    // by item
  bool hasOpenedHeroBox = false;

  WIRE_FIELDS(merchantSlots, arenaBuyDates, hasOpenedHeroBox)
};

// The weights stand in the same order as itemAttributes, one for each row, so the picked index
// leads straight back to its item. Callers give 0 to whatever must not be drawn; when nothing can
// be picked the index is negative and the request is refused.
const ItemAttribute& DrawItem(Player& player, const std::function<float(const ItemAttribute&)>& weightOf) {
  std::vector<float> weights;
  weights.reserve(player.tables.itemAttributes.size());
  for (const ItemAttribute& item : player.tables.itemAttributes) weights.push_back(weightOf(item));
  const int index = player.realm.PickWeighted(weights);
  Require(index >= 0, ErrorCode::USERSHOP_NOTHING_ITEM_LIST);
  return player.tables.itemAttributes[index];
}

// Enough soul stones for one hero, who joins at once in their place if the player lacks them. An account's first box
// holds such a hero.
void OpenHeroBox(Player& player, RESULT_BUY_LUCKY_BOX& answer) {
  // The first value of a soul stone is the id of its hero. The rate is tested too, so that a stone
  // which can never be drawn does not count as a hero still to be had.
  const auto isNew = [&](const ItemAttribute& stone) {
    return stone.dropCrystalRate > 0 && !player.FindHero(Truncate(stone.values[0]));
  };
  // Reads the old flag and sets it in one step, so just one box is ever treated as the first.
  const bool isFirst = !std::exchange(player.State<Shopping>().hasOpenedHeroBox, true);
  // Without the second test, a player who already has every hero would open a first box in which
  // all the weights are 0, and the draw would be refused.
  const bool mustBeNew = isFirst && std::ranges::any_of(player.tables.itemAttributes, isNew);
  const ItemAttribute& stone = DrawItem(player, [&](const ItemAttribute& item) {
    return item.itemType == ItemType::SoulStone && (!mustBeNew || isNew(item)) ? item.dropCrystalRate : 0;
  });

  const int count = player.realm.Config("soulStoneToGetHero");
  answer.rewardItemCountMap[stone.id] = count;
  // Must be asked before AddHero, after which the hero is no longer new. In this branch no stones
  // enter the bag, although rewardItemCountMap still names the stone and its count.
  if (isNew(stone)) {
    const HeroInfo& hero = player.AddHero(Truncate(stone.values[0]));
    answer.takeHeroMap[hero.uID] = hero;
  } else {
    answer.rewardItemInfoList.push_back(player.AddItem(stone.id, count).held);
  }
}

// Takes the price first, in crystal or as one key, and then fills the answer either from
// OpenHeroBox or from the box's reward group.
RESULT_BUY_LUCKY_BOX BuyLuckyBox(Player& player, const REQUEST_BUY_LUCKY_BOX& request) {
  player.realm.RequireFeature("EnableShop");
  const LuckyBoxAttribute& box =
      Require(player.tables.luckyBoxAttributeMap, request.luckyBoxId, ErrorCode::USERSHOP_NOT_EXIST_BUY_ITEM);
  RESULT_BUY_LUCKY_BOX answer{.luckyBoxId = box.id};
  // A key UID of 0 means that the player pays with crystal.
  if (request.keyItemUID == 0) {
    player.SpendCrystal(box.buyPrice);
  } else {
    // The UID only shows that the player holds a key of the right kind. The spending goes by that
    // kind, not by the UID.
    Require(player.Item(request.keyItemUID).iD == box.keyID, ErrorCode::ITEM_NOT_VALID_UID);
    answer.keyItemInfo = player.SpendItem(box.keyID, 1);
  }

  // A box without a reward group is a hero box.
  if (box.rewardGroupID == 0) {
    OpenHeroBox(player, answer);
  } else {
    const ItemGain item = player.AddItemOfGroup(box.rewardGroupID);
    answer.rewardItemCountMap[item.gained.iD] = item.gained.count;
    answer.rewardItemInfoList.push_back(item.held);
  }
  // Read last, so that it shows the balance after the payment.
  answer.remainCrystal = player.clientInfo.crystal;
  return answer;
}

// The merchant offers different things in every slot, and no equipment that is far beyond the player.
UserShopInfo DrawSlot(Player& player, int slot, DateTime nextUpdate) {
  constexpr int levelsAhead = 5;
  // Slots that were already bought stay in the map until the refresh, so their items are not
  // offered a second time either.
  const auto stock = ValuesOf(player.State<Shopping>().merchantSlots);
  const ItemAttribute& item = DrawItem(player, [&](const ItemAttribute& candidate) {
    const bool isOffered = std::ranges::count(stock, candidate.id, &UserShopInfo::ItemID) > 0;
    // An account at level 10 can be offered items with a limitLv of up to 15; one of 16 gets the
    // weight 0.
    return isOffered || candidate.limitLv > player.clientInfo.accountLevel + levelsAhead ? 0 : candidate.shopItemRate;
  });
  return {.Slot = slot,
          .ItemID = item.id,
          .ItemCount = item.shopItemCount,
          .LastUpdateTime = player.realm.now,
          .NextUpdateTime = nextUpdate,
          .price = Truncate(static_cast<double>(item.MerchantPrice()))};
}

// Keeps the stock until its time is up, then draws a new one. Slots that are merely missing are
// filled in without touching the others.
RESULT_USERSHOP_VIEW ViewMerchant(Player& player, const REQUEST_USERSHOP_VIEW&) {
  player.realm.RequireFeature("EnableShop");
  auto& slots = player.State<Shopping>().merchantSlots;
  // Slot 0 speaks for the whole stock, since all slots share one time of refresh.
  DateTime nextUpdate = ValueOr(slots, 0).NextUpdateTime.GetDateTime();
  if (nextUpdate <= player.realm.now) {
    slots.clear();
    nextUpdate = player.realm.now.AddHours(USERSHOP_REFRESH_HOUR);
  }
  // Starts at the first free number. If a player with 6 slots rises to a userShopCount of 8, only
  // slots 6 and 7 are drawn, and they expire together with the rest.
  for (int slot = CountOf(slots); slot < player.VIPRow().userShopCount; ++slot) {
    const UserShopInfo drawn = DrawSlot(player, slot, nextUpdate);
    slots[slot] = drawn;
  }
  return {.dicShopList = slots};
}

RESULT_USERSHOP_BUY BuyFromMerchant(Player& player, const REQUEST_USERSHOP_BUY& request) {
  player.realm.RequireFeature("EnableShop");
  UserShopInfo& slot =
      Require(player.State<Shopping>().merchantSlots, request.nSlot, ErrorCode::USERSHOP_INVALID_SLOT_INDEX);
  // The counterpart of the test in ViewMerchant: at the very moment of NextUpdateTime the slot can
  // no longer be bought and the stock is due to be replaced.
  Require(slot.NextUpdateTime.GetDateTime() > player.realm.now, ErrorCode::USERSHOP_REFRESH_ITEM_LIST);
  // Marks the slot as bought and checks the old mark in one step.
  Require(std::exchange(slot.IsBuy, 1) == 0, ErrorCode::USERSHOP_ALREADY_BUY_SLOT);
  slot.LastBuyTime = player.realm.now;

  player.SpendGold(slot.price);
  const ItemGain item = player.AddItem(slot.ItemID, slot.ItemCount);
  // The answer hands the piece over, so one that a full bag would send to the mailbox is not sold.
  Require(item.gained.count > 0, CountOf(player.items) < ITEM_MAX_OWN_COUNT ? ErrorCode::USERSHOP_NOT_EXIST_BUY_ITEM
                                                                            : ErrorCode::ITEM_BAG_FULL);
  return {.thisTimeItemInfo = item.gained, .finalItemInfo = item.held, .nNowGold = player.clientInfo.gold};
}

// Every day the next few heroes take their turn.
WireMap<int32_t, ArenaShopItem> ArenaProducts(Player& player) {
  // The rotation counts places in this list, so listing and buying must both build it in the same
  // order.
  std::vector<const ItemAttribute*> stones = ValuesOf(player.tables.itemAttributeMap);
  std::erase_if(stones, [](const ItemAttribute* item) { return item->itemType != ItemType::SoulStone; });

  WireMap<int32_t, ArenaShopItem> products;
  // On day 10 with 6 stones, first is 40 and the places 40 to 43 give the stones 4, 5, 0 and 1.
  // Day 11 starts at 44 and gives 2, 3, 4 and 5.
  const int first = player.realm.now.DayOfYear() * arenaProductCount;
  // With fewer than four stones the limit keeps any from being visited twice. With none the loop
  // never runs, so nothing is divided by zero.
  for (int place = 0; place < std::min(arenaProductCount, CountOf(stones)); ++place) {
    const ItemAttribute& stone = *stones[(first + place) % CountOf(stones)];
    // A stone of grade 3 costs 150 medals for the lot of five.
    products[stone.id] = {.itemID = stone.id,
                          .itemCount = arenaStonesInALot,
                          .price = stone.itemGrade * medalsForAGrade,
                          .lastBuyDate = ValueOr(player.State<Shopping>().arenaBuyDates, stone.id)};
  }
  return products;
}

RESULT_ARENA_SHOP_LIST ListArenaShop(Player& player, const REQUEST_ARENA_SHOP_LIST&) {
  return {.productMap = ArenaProducts(player)};
}

RESULT_ARENA_SHOP_BUY BuyFromArenaShop(Player& player, const REQUEST_ARENA_SHOP_BUY& request) {
  // Built anew from today's date instead of from what the client last saw, so a stone whose turn
  // has passed is refused.
  auto products = ArenaProducts(player);
  ArenaShopItem& product = Require(products, request.itemID, ErrorCode::USERSHOP_NOT_EXIST_BUY_ITEM);
  Require(player.realm.IsNewDay(product.lastBuyDate), ErrorCode::USERSHOP_ALREADY_BUY_SLOT);
  // The date goes into the player's state and also into the local product, which is sent back in
  // the answer.
  player.State<Shopping>().arenaBuyDates[product.itemID] = product.lastBuyDate = player.realm.now;

  player.SpendMedals(product.price);
  const ItemGain item = player.AddItem(product.itemID, product.itemCount);
  return {.thisTimeItemInfo = item.gained,
          .finalItemInfo = item.held,
          .remainMedal = player.clientInfo.arenaMedal,
          .arenaShopItem = product};
}

}  // namespace

void AddShopRoutes(Routes& routes) {
  routes.Add(BuyLuckyBox);
  routes.Add(ViewMerchant);
  routes.Add(BuyFromMerchant);
  routes.Add(ListArenaShop);
  routes.Add(BuyFromArenaShop);
}

}  // namespace Sandbox
