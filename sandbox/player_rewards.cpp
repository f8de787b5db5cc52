// Everything that a player can be given.
#include "base/numbers.hpp"
#include "sandbox/player.hpp"
#include "wire/messages/mail.hpp"

namespace Sandbox {
namespace {

constexpr int runeSlots = 2;
constexpr int expBoostFactor = 2;
// A recommender is thanked again when the player whom they brought reaches this level.
constexpr int recommendedLevel = 20;
constexpr int recommendedLevelEvent = 2;

// Mails with rewards that came to a full mailbox, oldest first.
struct WaitingMail {
  static constexpr char kind[] = "waiting mail";
  WireList<MailInfo> mails = wireEmpty;
  WIRE_FIELDS(mails)
};

// The sum is made in double, which holds the sum of two ints exactly, so it cannot overflow before
// Truncate gets it. A negative amount counts as 0 and takes nothing away.
void Add(int& balance, int amount) { balance = Truncate(double{0} + balance + std::max(amount, 0)); }

// The crystals go by mail, so a full mailbox makes them wait there as it does other rewards.
// Without a recommender to be found, nothing happens.
void ThankRecommender(Player& player) {
  Player* recommender = player.realm.FindPlayer(player.recommenderUID);
  if (!recommender) return;
  const Reward reward{RewardType::Crystal, 0, player.realm.Config("Recommend20lvCrystalReward")};
  recommender->ReceiveMail({.mailType = MailType::Operator,
                            .evenID = recommendedLevelEvent,
                            .titleText = player.clientInfo.nickName,
                            .contentsText = player.clientInfo.nickName},
                           std::array{reward});
}

}  // namespace

void Player::AddGold(int amount) { Add(clientInfo.gold, amount); }

// Only checks; the caller still has to add the gold. The sum is made in 64 bits: a purse of
// 2147483600 takes 47 more, and 48 are refused.
void Player::RequireRoomForGold(int64_t amount) const {
  Require(clientInfo.gold + amount <= std::numeric_limits<int>::max(), ErrorCode::ACCOUNT_PURSE_FULL);
}

// The total and its free part rise together, because SpendCrystal works out the free ones as the
// total less the paid.
void Player::AddCrystal(int amount) {
  Add(clientInfo.crystal, amount);
  Add(clientInfo.crystalFree, amount);
}

void Player::AddPaidCrystal(int amount) {
  Add(clientInfo.crystal, amount);
  Add(clientInfo.crystalPaid, amount);
}

void Player::AddMedals(int amount) { Add(clientInfo.arenaMedal, amount); }

void Player::AddStamina(int amount) { Add(clientInfo.stamina, amount); }

// One large amount may bring several levels, each paid for at its own row's price. At the last
// level what is left over is dropped.
void Player::AddAccountExp(int amount) {
  Add(clientInfo.accountExp, amount);
  while (clientInfo.accountLevel < MAX_ACCOUNT_LEVEL && clientInfo.accountExp >= LevelRow().exp) LevelUp();
  if (clientInfo.accountLevel >= MAX_ACCOUNT_LEVEL) clientInfo.accountExp = 0;
}

// The price is read before the level rises, from the row being left, and the stamina bar after it,
// from the new row. With a new bar of 60, a stamina of 45 becomes 60 and one of 80 stays.
void Player::LevelUp() {
  clientInfo.accountExp -= LevelRow().exp;
  ++clientInfo.accountLevel;
  clientInfo.stamina = std::max(clientInfo.stamina, LevelRow().maxStamina);
  if (clientInfo.accountLevel == recommendedLevel) ThankRecommender(*this);
}

void Player::AddHeroExp(HeroInfo& hero, int amount) {
  // Asked anew each time, since the price changes with the level. If level 1 costs 100 and level 2
  // costs 150, a new hero given 180 ends at level 2 with 80.
  const auto needed = [&] { return tables.HeroLevelAttributeMap(hero.lv).exp; };
  Add(hero.exp, amount);
  while (hero.lv < LevelRow().maxHeroLevel && hero.exp >= needed()) {
    hero.exp -= needed();
    ++hero.lv;
  }
  // Matters only for a hero held at the account's cap, whose bar stops at full; below the cap the
  // loop has already brought it under the price.
  hero.exp = std::min(hero.exp, needed());
}

int Player::AddBattleExp(std::span<const int64_t> heroUIDs, int amount) {
  if (HasSeasonCard(EXP_BOOST_7DAYS_QUEST_ID)) amount *= expBoostFactor;
  // The set gives a uid listed twice its experience once, and a uid that is not among the player's
  // heroes is passed over. The amount returned is what one hero gets, not the sum.
  for (int64_t uid : std::set(heroUIDs.begin(), heroUIDs.end())) {
    if (heroes.contains(uid)) AddHeroExp(Hero(uid), amount);
  }
  return amount;
}

HeroInfo& Player::AddHero(int heroID) {
  const int64_t uid = realm.NewUID();
  return heroes[uid] = {.uID = uid,
                        .iD = heroID,
                        .ownerUID = UID(),
                        .lv = 1,
                        .equipedItemUIDs = std::vector<int64_t>(ITEM_HEROEQUIP_POSITION_MAX),
                        .awakedPieceUIDs = std::vector<int64_t>(ITEM_AWAKE_POSITION_MAX),
                        .skillLevels = std::vector<int32_t>(HERO_SKILL_INDEX_MAX, 1),
                        .equipedRuneUIDs = std::vector<int64_t>(runeSlots)};
}

ItemGain Player::AddItem(int itemID, int count) {
  const ItemAttribute* row = ValueOr(tables.itemAttributeMap, itemID);
  if (!row || count <= 0) return {};
  const bool isEquipment = row->itemType == ItemType::Equipment;
  // Stacks count towards the limit too, also those that have run out, since they stay in the map.
  if (isEquipment && CountOf(items) >= ITEM_MAX_OWN_COUNT) {
    // Whatever paid or won it, the piece waits in the mailbox until the bag has room.
    ReceiveMail({.mailType = MailType::Operator, .titleText = "BagFullTitle", .contentsText = "BagFullContent"},
                std::array{Reward{RewardType::Item, itemID, count}});
    return {};
  }

  const ItemInfo* stack = isEquipment ? nullptr : FindItem(itemID);
  ItemInfo gained(itemID, isEquipment ? 1 : count);
  // Both records carry the stack's uid, but gained counts only what came: 3 added to a stack of 5
  // report 3 gained and 8 held.
  gained.uID = stack ? stack->uID : realm.NewUID();
  ItemInfo held = gained;
  if (stack) Add(held.count, stack->count);
  items[held.uID] = held;
  return {gained, held};
}

ItemGain Player::AddItemOfGroup(int groupID) {
  const ItemGroupAttribute* group = tables.ItemGroupAttributeMap(groupID);
  // Without a group the place is -1, so the row is not read below. The ratios, ids and counts
  // share one index.
  const int place = group ? realm.PickWeighted(group->itemRatioList) : -1;
  return place < 0 ? ItemGain() : AddItem(group->itemIDList[place], group->itemCountList[place]);
}

RuneInfo Player::AddRune(int runeID) {
  RuneInfo rune(runeID);
  rune.uid = realm.NewUID();
  rune.ownerUID = UID();
  return runes[rune.uid] = rune;
}

RuneInfo Player::AddRandomRune() {
  return AddRune(tables.runeAttributes.at(realm.Random(CountOf(tables.runeAttributes))).id);
}

Loot Player::Give(std::span<const Reward> rewards) {
  Loot loot;
  // LevelUp fills stamina only up to the bar. At 10 with a new bar of 60, a reward of 20 given
  // before the level-up would end at 60; given after it, at 80.
  for (const bool staminaPass : {false, true}) {
    for (const Reward& reward : rewards) {
      if ((reward.type == RewardType::Stamina) == staminaPass) Give(reward, loot);
    }
  }
  return loot;
}

void Player::Give(const Reward& reward, Loot& loot) {
  switch (reward.type) {
    case RewardType::None: return;
    case RewardType::Gold: return AddGold(reward.count);
    case RewardType::Crystal: return AddCrystal(reward.count);
    case RewardType::Stamina: return AddStamina(reward.count);
    case RewardType::AccountExp: return AddAccountExp(reward.count);
    case RewardType::ArenaMedal: return AddMedals(reward.count);
    case RewardType::Item:
      // A stack takes the whole count in one round, equipment one piece a round.
      for (int left = reward.count; left > 0;) {
        const ItemGain item = AddItem(reward.id, left);
        // A blank gain means an unknown item, or a full bag whose AddItem has mailed all that was
        // left. Nothing would come off the count, so another round would mail the same pieces
        // again.
        if (item.gained.count == 0) return;
        loot.items.push_back(item.held);
        left -= item.gained.count;
      }
      return;
    case RewardType::Rune:
    case RewardType::RandomRune:
      for (int given = 0; given < reward.count; ++given) {
        loot.runes.push_back(reward.type == RewardType::Rune ? AddRune(reward.id) : AddRandomRune());
      }
      return;
  }
}

void Player::ReceiveMail(MailInfo mail, std::span<const Reward> rewards) {
  // Set on arrival also for a mail that has to wait, which keeps this uid and time when RemoveMail
  // lets it in.
  mail.uID = realm.NewUID();
  mail.receiveUserUID = UID();
  mail.sendTime = realm.now;
  // The rewards come from the span alone, whatever the caller's mail held, and the three lists
  // stay equally long.
  mail.rewardType.clear();
  mail.rewardID.clear();
  mail.rewardCount.clear();
  for (const Reward& reward : rewards) {
    mail.rewardType.push_back(reward.type);
    mail.rewardID.push_back(reward.id);
    mail.rewardCount.push_back(reward.count);
  }
  if (mails.size() < mailboxSize) {
    mails[mail.uID] = mail;
    realm.Push(UID(), SEND_MAIL{.mailInfo = mail});
  } else if (!mail.rewardType.empty()) {
    State<WaitingMail>().mails.push_back(mail);
  }
}

void Player::RemoveMail(int64_t mailUID) {
  mails.erase(mailUID);
  // Only a mailbox that has been full has a record of waiting mail.
  if (mails.size() >= mailboxSize || !realm.Has<WaitingMail>(UID())) return;
  auto& waiting = State<WaitingMail>().mails;
  if (waiting.empty()) return;
  // Copied first, as the erase ends any reference to the front.
  const MailInfo next = waiting.front();
  waiting.erase(waiting.begin());
  mails[next.uID] = next;
  realm.Push(UID(), SEND_MAIL{.mailInfo = next});
}

}  // namespace Sandbox
