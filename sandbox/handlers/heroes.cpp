// Obtaining heroes and making them stronger.
#include "wire/messages/heroes.hpp"

#include "base/numbers.hpp"
#include "content/tables/growth_rules.hpp"
#include "sandbox/handlers/features.hpp"
#include "sandbox/routes.hpp"

namespace Sandbox {
namespace {

// Carries out requests to obtain heroes and to raise their exp, enchant level, skills and awake
// pieces, changing the Player in place and answering with the new state. The handlers first
// resolve the hero or item by UID and check the limits with Require, so that a refusal there costs
// nothing. Soul stones pay both for obtaining a hero and for enchanting one, and both go through
// this helper. It finds the stone's row by hero, and a hero without such a row is refused with the
// same code as too few stones. AddHeroRoutes registers the handlers.
ItemInfo SpendSoulStones(Player& player, int heroID, int count) {
  const auto& rows = player.tables.itemAttributes;
  const auto stone = std::ranges::find_if(rows, [&](const auto& row) { return Rules::IsSoulStoneOf(row, heroID); });
  Require(stone != rows.end(), ErrorCode::ITEM_NOT_ENOUGH_SOULSTONE);
  return player.SpendItem(stone->id, count, ErrorCode::ITEM_NOT_ENOUGH_SOULSTONE);
}

// The row of an item that the player holds, which must be of that type.
const ItemAttribute& RowOfHeld(Player& player, int64_t itemUID, ItemType type) {
  const ItemAttribute& row = player.tables.ItemAttributeMap(player.Item(itemUID).iD);
  Require(row.itemType == type, ErrorCode::ITEM_NOT_EXIST_TYPE);
  return row;
}

RESULT_RELEASE_HERO ReleaseHero(Player& player, const REQUEST_RELEASE_HERO& request) {
  // The held stone names the hero in its first value; the request itself carries no hero ID.
  const int heroID = Truncate(RowOfHeld(player, request.soulStoneItemUID, ItemType::SoulStone).values[0]);
  const MonsterAttribute& row = Require(player.tables.monsterAttributeMap, heroID, ErrorCode::HERO_NOT_VALID_UID);
  Require(row.releaseType == ReleaseType::Release && !player.FindHero(heroID), ErrorCode::HERO_NOT_VALID_UID);
  // Braced initialisers run from left to right, so the stones are spent before the hero is added.
  return {.soulStoneItemInfo = SpendSoulStones(player, heroID, Rules::SoulStonesToObtain(player.tables)),
          .earnedHeroInfo = player.AddHero(heroID)};
}

RESULT_USE_EXP_ITEM UseExpItem(Player& player, const REQUEST_USE_EXP_ITEM& request) {
  HeroInfo& hero = player.Hero(request.heroUID);
  const ItemAttribute& potion = RowOfHeld(player, request.expItemUID, ItemType::ExpItem);
  // Checked before the potion is spent, so a hero that can take no more exp does not use one up.
  Require(!Rules::IsExpFull(player.tables, hero, player.clientInfo.accountLevel), ErrorCode::HERO_NO_LONGER_RAISE_EXP);
  // The potion row belongs to the tables, not to the inventory, so its values can still be read
  // once the item is spent.
  player.SpendItem(potion.id, 1);
  const int exp = Truncate(potion.values[0]);
  player.AddHeroExp(hero, exp);
  return {.heroInfo = hero, .addExp = exp};
}

RESULT_HERO_ENCHANT EnchantHero(Player& player, const REQUEST_HERO_ENCHANT& request) {
  HeroInfo& hero = player.Hero(request.heroUID);
  Require(hero.enchantLv < MAX_HERO_ENCHANT_LEVEL, ErrorCode::HERO_MAX_ENCHANT_LEVEL);
  // Raised before paying because the price is looked up by the level to reach: going from 2 to 3
  // costs SoulStonesToReach for 3.
  ++hero.enchantLv;
  const ItemInfo left = SpendSoulStones(player, hero.iD, Rules::SoulStonesToReach(player.tables, hero.enchantLv));
  player.CountQuest(QuestActionType::HeroUpgrade, hero.iD, hero.enchantLv);
  return {.heroUID = hero.uID, .enchantLv = hero.enchantLv, .soulStoneUID = left.uID, .soulStoneCount = left.count};
}

RESULT_HERO_SKILL_UPGRADE UpgradeSkill(Player& player, const REQUEST_HERO_SKILL_UPGRADE& request) {
  HeroInfo& hero = player.Hero(request.heroUID);
  // Skill numbers start at 1 and the list at 0, so skill 1 becomes index 0. Widening first keeps
  // the subtraction from overflowing at the smallest int.
  const int64_t index = int64_t{request.skillIndex} - 1;
  Require(HasIndex(hero.skillLevels, index), ErrorCode::HERO_NOT_VALID_SKILL_INDEX);
  int& level = hero.skillLevels[index];
  Require(level < MAX_HERO_SKILL_LEVEL, ErrorCode::HERO_IS_ALREADY_MAX_SKILL_LEV);
  // A skill cannot pass its hero's level: for a hero at level 5, a skill at 4 may rise to 5, and
  // one at 5 is refused.
  Require(level < hero.lv, ErrorCode::HERO_IS_NOT_OVER_SKILL_LEV);
  // The post-increment prices the upgrade by the old level and raises the stored one through the
  // reference: a skill at 3 pays the price for 3 and becomes 4.
  player.SpendGold(Rules::SkillUpgradePrice(player.tables, level++));
  player.CountQuest(QuestActionType::HeroSkillUpgrade, hero.iD, request.skillIndex);
  return {.heroUID = hero.uID,
          .skillIndex = request.skillIndex,
          .remainGold = player.clientInfo.gold,
          .lastSkillPointChargeTime = player.realm.now};
}

RESULT_AWAKE_PIECE_RELEASE ReleaseAwakePiece(Player& player, const REQUEST_AWAKE_PIECE_RELEASE& request) {
  HeroInfo& hero = player.Hero(request.heroUID);
  const int64_t index = int64_t{request.pieceNumber} - 1;
  // A UID of 0 marks an empty place. The index check has to stand first, as the second half reads
  // the list with it.
  Require(HasIndex(hero.awakedPieceUIDs, index) && hero.awakedPieceUIDs[index] == 0,
          ErrorCode::AWAKE_NOT_VALID_POSITION);
  Require(Rules::HasRoomForAwakePiece(hero), ErrorCode::AWAKE_NOT_ENOUGH_ENCHANT_LEVEL);
  const int price = player.tables.MonsterAttributeMap(hero.iD).awakePrices.at(index);
  const ItemInfo left = player.SpendItem(AWAKE_PIECE_ID, price, ErrorCode::ITEM_NOT_ENOUGH_AWAKE_PIECE);

  // The link is stored on both sides: the piece keeps the hero's UID and the position counted from
  // 1, the hero keeps the piece's UID at the index counted from 0.
  const AwakeInfo piece{.uID = player.realm.NewUID(), .uidHero = hero.uID, .Position = request.pieceNumber};
  player.awakePieces[piece.uID] = piece;
  hero.awakedPieceUIDs[index] = piece.uID;
  player.CountQuest(QuestActionType::HeroAwake, hero.iD);
  return {.awakeInfo = piece, .awakePieceInfo = left};
}

}  // namespace

void AddHeroRoutes(Routes& routes) {
  routes.Add(ReleaseHero);
  routes.Add(UseExpItem);
  routes.Add(EnchantHero);
  routes.Add(UpgradeSkill);
  routes.Add(ReleaseAwakePiece);
}

}  // namespace Sandbox
