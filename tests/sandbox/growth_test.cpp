/*
 * Sends growth, equipment, sale and rune requests for a starter account and checks both the
 * refusals and the exact gold, levels and counts that follow. Materials are put straight into the
 * account through the sandbox, and the client then uses them by the uids that come back. Within a
 * test the steps build on each other: a success after a refusal often shows that the refusal took
 * nothing, so their order matters.
 */
#include "tests/sandbox/sandbox_test.hpp"
#include "wire/messages/heroes.hpp"
#include "wire/messages/items.hpp"
#include "wire/messages/shops.hpp"

namespace Sandbox {
namespace {

class Growth : public SandboxTest<Profile::Starter> {
 protected:
  // The uid leaves the edit through the captured variable, so the edit has to have run by the time
  // EditPlayer returns.
  int64_t Item(int itemID, int count = 1) {
    int64_t uid = 0;
    sandbox.EditPlayer([&](Player& player) { uid = player.AddItem(itemID, count).held.uID; });
    return uid;
  }

  int64_t Rune(int runeID) {
    int64_t uid = 0;
    sandbox.EditPlayer([&](Player& player) { uid = player.AddRune(runeID).uid; });
    return uid;
  }

  // The count is passed on unchecked, which lets a test offer a negative one.
  static REQUEST_SELL_ITEM Sale(int64_t uid, int count, ItemType type = ItemType::Item) {
    REQUEST_SELL_ITEM sale{.itemType = type};
    sale.sellCountMap[uid] = count;
    return sale;
  }

  const int64_t leon = start.clientInfo.deployHeroUIDs[0];
};

TEST_F(Growth, AHeroGrowsOnlyWithinItsLimits) {
  using enum ErrorCode;
  // Each refusal has its own cause: 19 stones are too few, while 89 of the other kind fail on the
  // hero and not on the number. Those 89 then pay for the enchanting: the first step takes 30 and
  // leaves 59, which does not cover the second.
  EXPECT_EQ(client.RefusalOf(REQUEST_RELEASE_HERO{.soulStoneItemUID = Item(25003, 19)}), ITEM_NOT_ENOUGH_SOULSTONE);
  EXPECT_EQ(client.RefusalOf(REQUEST_RELEASE_HERO{.soulStoneItemUID = Item(25001, 89)}), HERO_NOT_VALID_UID);
  EXPECT_EQ(client.Ask<RESULT_HERO_ENCHANT>(REQUEST_HERO_ENCHANT{.heroUID = leon}).soulStoneCount, 59);
  EXPECT_EQ(client.RefusalOf(REQUEST_HERO_ENCHANT{.heroUID = leon}), ITEM_NOT_ENOUGH_SOULSTONE);

  const auto skill = [&](int index) { return REQUEST_HERO_SKILL_UPGRADE{.heroUID = leon, .skillIndex = index}; };
  client.Ask<RESULT_HERO_SKILL_UPGRADE>(skill(1));
  // The two upgrades cost 100 and 250 gold. As the sum is taken from the gold at sign-in, it also
  // shows that the enchanting above cost none.
  EXPECT_EQ(client.Ask<RESULT_HERO_SKILL_UPGRADE>(skill(1)).remainGold, start.clientInfo.gold - 100 - 250);
  EXPECT_EQ(client.RefusalOf(skill(1)), HERO_IS_NOT_OVER_SKILL_LEV);
  EXPECT_EQ(client.RefusalOf(skill(4)), HERO_NOT_VALID_SKILL_INDEX);

  // A hundred pieces are more than the six releases use up, so the two refusals below come from
  // the position and the enchant level, not from a shortage.
  Item(AWAKE_PIECE_ID, 100);
  const auto piece = [&](int number) { return REQUEST_AWAKE_PIECE_RELEASE{.heroUID = leon, .pieceNumber = number}; };
  for (int number = 1; number <= 6; ++number) client.Ask<RESULT_AWAKE_PIECE_RELEASE>(piece(number));
  EXPECT_EQ(client.RefusalOf(piece(6)), AWAKE_NOT_VALID_POSITION);
  EXPECT_EQ(client.RefusalOf(piece(7)), AWAKE_NOT_ENOUGH_ENCHANT_LEVEL);

  // The stack holds two, so a potion is left when the second drink is refused: the hero's level is
  // what stops it.
  const REQUEST_USE_EXP_ITEM drink{.heroUID = leon, .expItemUID = Item(27003, 2)};
  EXPECT_EQ(client.Ask<RESULT_USE_EXP_ITEM>(drink).heroInfo.lv, 7);
  EXPECT_EQ(client.RefusalOf(drink), HERO_NO_LONGER_RAISE_EXP);
}

TEST_F(Growth, OnlyWhatFitsIsWornAndOnlyWhatIsFreeIsSold) {
  using enum ErrorCode;
  const auto equip = [&](int64_t uid) {
    return REQUEST_HERO_EQUIP_ITEM{.heroUID = leon, .slotIndex = 1, .itemUID = uid};
  };
  EXPECT_EQ(client.RefusalOf(equip(Item(21201))), ITEM_NOT_MATCH_EQUIP_CLASS);
  EXPECT_EQ(client.RefusalOf(equip(Item(24001))), ITEM_NOT_MATCH_EQUIP_PART);
  EXPECT_EQ(client.RefusalOf(equip(Item(21102))), ITEM_LEVEL_HIGHTER);

  // A worn sword cannot be sold. Putting on a second one of the same kind frees the first, which
  // the answer names, and only then does its sale go through.
  const int64_t sword = Item(21101);
  client.Ask<RESULT_HERO_EQUIP_ITEM>(equip(sword));
  EXPECT_EQ(client.RefusalOf(Sale(sword, 1)), ITEM_NOT_VALID_POSITION);
  EXPECT_EQ(client.Ask<RESULT_HERO_EQUIP_ITEM>(equip(Item(21101))).unEquipItemUID, sword);
  EXPECT_EQ(client.RefusalOf(Sale(sword, -1)), ITEM_NOT_ENOUGH_AMOUNT);
  EXPECT_EQ(client.Ask<RESULT_SELL_ITEM>(Sale(sword, 1)).GetGold, 100);
  EXPECT_EQ(client.RefusalOf(Sale(sword, 1)), ITEM_NOT_VALID_UID);
  EXPECT_EQ(client.RefusalOf(Sale(Item(26001), 1)), ITEM_NOT_EXIST_TYPE);
}

TEST_F(Growth, GoldThatThePurseCannotHoldIsNeitherPaidNorTaken) {
  using enum ErrorCode;
  constexpr int fullPurse = std::numeric_limits<int>::max();
  const int64_t potions = Item(27003, 20);
  const int64_t rune = Rune(40201);
  // This leaves room for a single gold piece. The sale further down has to pay more than 1, or the
  // refusals here would prove nothing about overflow.
  sandbox.EditPlayer([](Player& player) { player.clientInfo.gold = fullPurse - 1; });
  EXPECT_EQ(client.RefusalOf(Sale(potions, 20)), ACCOUNT_PURSE_FULL);
  EXPECT_EQ(client.RefusalOf(Sale(rune, 1, ItemType::Rune)), ACCOUNT_PURSE_FULL);
  EXPECT_EQ(client.RefusalOf(REQUEST_BUY_GOLD{}), ACCOUNT_PURSE_FULL);

  sandbox.EditPlayer([](Player& player) {
    player.clientInfo.gold = 0;
    EXPECT_EQ(player.clientInfo.crystal, 300) << "the refused gold offer took no crystals";
  });
  // With the purse emptied, the same potions and the same rune still sell, so the refused sales
  // had removed neither.
  const RESULT_SELL_ITEM sale = client.Ask<RESULT_SELL_ITEM>(Sale(potions, 20));
  EXPECT_GT(sale.GetGold, 1) << "every potion was still there to be sold";
  EXPECT_EQ(sale.CurrUserGold, sale.GetGold);
  EXPECT_GT(client.Ask<RESULT_SELL_ITEM>(Sale(rune, 1, ItemType::Rune)).GetGold, 0);
}

TEST_F(Growth, ARuneEatsEachOtherRuneOfItsElementOnce) {
  using enum ErrorCode;
  // Two runes of one kind with separate uids: the rule is about feeding a rune to itself or naming
  // one twice, not about equal kinds.
  const int64_t fed = Rune(40201);
  const int64_t twin = Rune(40201);
  const auto feed = [&](std::vector<int64_t> materials) {
    return REQUEST_ENCHANT_RUNE{.enchantRuneUID = fed, .materialRuneUIDList = std::move(materials)};
  };
  EXPECT_EQ(client.RefusalOf(feed({fed})), RUNE_NOT_VALID_UID);
  EXPECT_EQ(client.RefusalOf(feed({twin, twin})), RUNE_NOT_VALID_UID);
  EXPECT_EQ(client.RefusalOf(feed({Rune(40101)})), RUNE_NOT_MATCH_TYPE);
  // The twin is still there to be eaten, so the refused feedings used up no material.
  EXPECT_EQ(client.Ask<RESULT_ENCHANT_RUNE>(feed({twin, Rune(40205)})).runeLv, 2);
  // The 2'000 is the net of both steps: what the feeding cost, less what the sale paid.
  EXPECT_EQ(client.Ask<RESULT_SELL_ITEM>(Sale(fed, 1, ItemType::Rune)).CurrUserGold, start.clientInfo.gold - 2'000);
}

}  // namespace
}  // namespace Sandbox
