// Wearing, enchanting and selling items and runes.
#include "wire/messages/items.hpp"

#include "base/numbers.hpp"
#include "content/tables/growth_rules.hpp"
#include "sandbox/handlers/features.hpp"
#include "sandbox/routes.hpp"

namespace Sandbox {
namespace {

// Moves items and runes between the inventory and the heroes, and trades them for gold or higher
// levels. What a hero wears is recorded twice: as a UID in the hero's list, and as the hero's UID
// plus a position counted from 1 on the item or rune. Zero means empty or unworn on both sides,
// and the equip and unequip handlers must change the two together. Enchanting and selling take the
// materials or goods out first and settle the gold afterwards. This limit bounds the runes that
// one EnchantRune request may use up.
constexpr int maxMaterials = 10;

// What every third enchant level may bring.
struct ExtraStat {
  // These defaults stand for "no extra stat" and are what EnchantItem passes on for a level that
  // brings none.
  Stat stat = Stat::None;
  float value = 0;
};
// EnchantItem draws one row by index. The declared size must match the number of rows, since spare
// places would be filled with Stat::None and 0 and could be drawn.
constexpr std::array<ExtraStat, 10> extraStats{{{Stat::PhysicalAttack, 12},
                                                {Stat::MagicalAttack, 12},
                                                {Stat::PhysicalDefense, 5},
                                                {Stat::MagicalDefense, 5},
                                                {Stat::MaxHp, 90},
                                                {Stat::CriticalRate, 1.5f},
                                                {Stat::Dodge, 1},
                                                {Stat::HpDrain, 1},
                                                {Stat::PhysicalPenetration, 0.03f},
                                                {Stat::MagicalPenetration, 0.03f}}};

// Turns a slot number counted from 1 into a reference into the hero's list, so callers can read
// the occupant and overwrite it in place. The number is widened for the check; once it has passed,
// the plain int subtraction cannot overflow.
int64_t& Slot(WireList<int64_t>& slots, int slotNumber, ErrorCode otherwise) {
  Require(HasIndex(slots, int64_t{slotNumber} - 1), otherwise);
  return slots[slotNumber - 1];
}

RuneType ElementOf(const Player& player, const RuneInfo& rune) {
  return Require(player.tables.runeAttributeMap, rune.runeID, ErrorCode::RUNE_NOT_EXIST_TYPE).runeType;
}

void TakeOff(Player& player, ItemInfo& item) {
  Require(item.uidHero != 0, ErrorCode::ITEM_NOT_EQUIP_HERO);
  // The hero's side is cleared first, because it is found through uidHero and position, which the
  // next line sets to 0.
  player.Hero(item.uidHero).equipedItemUIDs.at(item.position - 1) = 0;
  item.uidHero = item.position = 0;
}

RESULT_HERO_EQUIP_ITEM EquipItem(Player& player, const REQUEST_HERO_EQUIP_ITEM& request) {
  HeroInfo& hero = player.Hero(request.heroUID);
  ItemInfo& item = player.Item(request.itemUID);
  int64_t& slot = Slot(hero.equipedItemUIDs, request.slotIndex, ErrorCode::ITEM_NOT_VALID_POSITION);
  // An item worn anywhere, even in another slot of the same hero, has to be taken off first. Only
  // the occupant of the wanted slot is replaced without asking.
  Require(item.uidHero == 0, ErrorCode::ITEM_NOT_VALID_POSITION);
  const Rules::Fit fit = Rules::JudgeFit(player.tables.ItemAttributeMap(item.iD),
                                         player.tables.MonsterAttributeMap(hero.iD), hero.lv, request.slotIndex);
  Require(fit != Rules::Fit::WrongClass, ErrorCode::ITEM_NOT_MATCH_EQUIP_CLASS);
  Require(fit != Rules::Fit::WrongPart, ErrorCode::ITEM_NOT_MATCH_EQUIP_PART);
  Require(fit != Rules::Fit::LevelTooLow, ErrorCode::ITEM_LEVEL_HIGHTER);

  // Copied because slot is a reference into the hero's list, and TakeOff zeroes that very place.
  // The answer still needs the old UID, which is 0 if the slot was empty.
  const int64_t replaced = slot;
  if (replaced != 0) TakeOff(player, player.Item(replaced));
  slot = item.uID;
  item.uidHero = hero.uID;
  item.position = request.slotIndex;
  return {.isSuccess = true,
          .heroUID = hero.uID,
          .equipedItemUID = item.uID,
          .slotIndex = request.slotIndex,
          .unEquipItemUID = replaced};
}

RESULT_HERO_UNEQUIP_ITEM UnequipItem(Player& player, const REQUEST_HERO_UNEQUIP_ITEM& request) {
  TakeOff(player, player.Item(request.itemUID));
  return {.itemUID = request.itemUID};
}

RESULT_HERO_EQUIP_RUNE EquipRune(Player& player, const REQUEST_HERO_EQUIP_RUNE& request) {
  HeroInfo& hero = player.Hero(request.heroUID);
  RuneInfo& rune = player.Rune(request.runeUID);
  int64_t& slot = Slot(hero.equipedRuneUIDs, request.slotIndex, ErrorCode::RUNE_NOT_VALID_POSITION);
  // Unlike an item, a rune does not push out the one in its slot: the slot must be empty and the
  // rune unworn.
  Require(slot == 0 && rune.ownerHeroUID == 0, ErrorCode::RUNE_ALREADY_EQUIP_POSITION);
  Require(ElementOf(player, rune) == player.tables.MonsterAttributeMap(hero.iD).runeType,
          ErrorCode::RUNE_NOT_MATCH_TYPE);
  slot = rune.uid;
  rune.ownerHeroUID = hero.uID;
  rune.position = request.slotIndex;
  return {.heroUID = hero.uID, .equipedRuneUID = rune.uid, .slotIndex = request.slotIndex};
}

RESULT_HERO_UNEQUIP_RUNE UnequipRune(Player& player, const REQUEST_HERO_UNEQUIP_RUNE& request) {
  RuneInfo& rune = player.Rune(request.runeUID);
  Require(rune.ownerHeroUID != 0, ErrorCode::RUNE_NOT_EQUIP_HERO);
  // Taking off a rune costs crystal, while taking off an item is free. The check above comes first
  // so that an unworn rune is not charged for.
  player.SpendCrystal(Rules::RuneUnequipPrice(player.tables));
  player.Hero(rune.ownerHeroUID).equipedRuneUIDs.at(rune.position - 1) = 0;
  rune.ownerHeroUID = rune.position = 0;
  return {.runeUID = rune.uid, .remainCrystal = player.clientInfo.crystal};
}

// A failed attempt costs as much as one that works.
RESULT_ENCHANT_ITEM EnchantItem(Player& player, const REQUEST_ENCHANT_ITEM& request) {
  ItemInfo& item = player.Item(request.enchantItemUID);
  const ItemAttribute& row = player.tables.ItemAttributeMap(item.iD);
  Require(row.itemType == ItemType::Equipment, ErrorCode::ITEM_NOT_EXIST_TYPE);
  Require(item.enchantLv < MAX_ENCHANT_LEVEL, ErrorCode::ITEM_MAX_LEVEL);
  // The stack named in the request only has to be of the enchant stone kind. The payment below
  // goes by item ID and not by this UID.
  Require(ValueOr(player.items, request.enchantStoneUID).iD == ENCHANT_STONE_ID,
          ErrorCode::ITEM_NOT_HAVE_ENCHANT_STONE);
  // Stones and gold are priced by the present level, but the chance comes from the row of the
  // level to reach: an item at 4 pays for 4 and rolls with the rate of 5.
  player.SpendItem(ENCHANT_STONE_ID, Rules::ItemEnchantStones(player.tables, item.enchantLv),
                   ErrorCode::ITEM_LACK_ENCHANT_STONE);
  player.SpendGold(Rules::ItemEnchantPrice(row, item.enchantLv));

  const int level = item.enchantLv + 1;
  // Counted before the roll, so a failed attempt also advances this quest; a success is counted
  // separately below.
  player.CountQuest(QuestActionType::ItemUpgrade, item.iD);
  if (!player.realm.Chance(player.tables.PriceAttributeMap(level).itemEnchantRate)) return {.itemUID = item.uID};
  // A stat is drawn only if the level reached brings one; otherwise the empty ExtraStat raises the
  // level without a bonus.
  const ExtraStat extra =
      Rules::BringsExtraStat(level) ? extraStats.at(player.realm.Random(CountOf(extraStats))) : ExtraStat();
  Rules::RaiseEnchantLevel(item, extra.stat, extra.value);
  player.CountQuest(QuestActionType::ItemUpgradeSuccese, item.iD, item.enchantLv);
  return {.itemUID = item.uID, .isSuccess = true, .addStatType = extra.stat, .addStatValue = extra.value};
}

// Takes a rune that nobody wears out of the inventory.
RuneInfo SpendRune(Player& player, int64_t uid) {
  // A copy, since the erase below destroys the stored rune while callers still need its type and
  // level.
  const RuneInfo rune = player.Rune(uid);
  Require(rune.ownerHeroUID == 0, ErrorCode::RUNE_ALREADY_EQUIP_POSITION);
  player.runes.erase(uid);
  return rune;
}

RESULT_ENCHANT_RUNE EnchantRune(Player& player, const REQUEST_ENCHANT_RUNE& request) {
  const int count = CountOf(request.materialRuneUIDList);
  Require(count > 0 && count <= maxMaterials, ErrorCode::RUNE_NOT_ENOUGH_AMOUNT);
  std::vector<RuneInfo> materials;
  // The materials leave the inventory before the target is looked up. A UID listed twice, or the
  // target listed as its own material, therefore leaves player.Rune nothing to find. The checks
  // below can still refuse, and this function does not put the runes back by itself.
  for (int64_t uid : request.materialRuneUIDList) materials.push_back(SpendRune(player, uid));

  RuneInfo& rune = player.Rune(request.enchantRuneUID);
  Require(rune.lv < RUNE_MAX_LEVEL, ErrorCode::RUNE_MAX_LEVEL);
  for (const RuneInfo& material : materials) {
    Require(ElementOf(player, material) == ElementOf(player, rune), ErrorCode::RUNE_NOT_MATCH_TYPE);
  }
  const Rules::RuneFeed feed = Rules::FeedRune(player.tables, rune, materials);
  // Level and exp are written only after the gold is paid, both from the same feed result.
  player.SpendGold(feed.price);
  rune.lv = feed.lv;
  rune.exp = feed.exp;
  return {.runeUID = rune.uid, .runeLv = rune.lv, .runeExp = rune.exp, .remainGold = player.clientInfo.gold};
}

int SellItem(Player& player, int64_t uid, int count) {
  ItemInfo& item = player.Item(uid);
  const ItemAttribute& row = player.tables.ItemAttributeMap(item.iD);
  Require(row.itemType != ItemType::key, ErrorCode::ITEM_NOT_EXIST_TYPE);
  Require(item.uidHero == 0, ErrorCode::ITEM_NOT_VALID_POSITION);
  Require(count > 0 && count <= item.count, ErrorCode::ITEM_NOT_ENOUGH_AMOUNT);
  item.count -= count;
  // Equipment leaves the inventory when sold, while another stack stays under its UID even at a
  // count of 0. After the erase, item must not be used; row belongs to the tables and stays valid.
  if (row.itemType == ItemType::Equipment) player.items.erase(uid);
  return Rules::ItemSellPrice(row, count);
}

RESULT_SELL_ITEM Sell(Player& player, const REQUEST_SELL_ITEM& request) {
  const int entries = CountOf(request.sellCountMap);
  Require(entries > 0 && entries <= ITEM_MAX_SELL_COUNT, ErrorCode::ITEM_NOT_ENOUGH_AMOUNT);
  int64_t price = 0;
  for (const auto& [uid, count] : request.sellCountMap) {
    // For runes the count in the map is ignored: an entry is one rune, priced by its level. For
    // items the price depends on the count. The sum is kept in 64 bits so that many entries cannot
    // overflow it before the check on the purse.
    price += request.itemType == ItemType::Rune ? Rules::RuneSellPrice(player.tables, SpendRune(player, uid).lv)
                                                : SellItem(player, uid, count);
  }
  // Refused, the sale leaves the goods where they were.
  player.RequireRoomForGold(price);
  // The casts to int rely on RequireRoomForGold having refused a price that is too large for the
  // purse.
  player.AddGold(static_cast<int>(price));
  return {.GetGold = static_cast<int>(price), .CurrUserGold = player.clientInfo.gold};
}

}  // namespace

void AddItemRoutes(Routes& routes) {
  routes.Add(EquipItem);
  routes.Add(UnequipItem);
  routes.Add(EquipRune);
  routes.Add(UnequipRune);
  routes.Add(EnchantItem);
  routes.Add(EnchantRune);
  routes.Add(Sell);
}

}  // namespace Sandbox
