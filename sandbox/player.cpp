// A player's clocks, decks and costs. The rewards are in player_rewards.cpp.
#include "sandbox/player.hpp"

#include "base/numbers.hpp"
#include "base/unicode.hpp"

namespace Sandbox {
namespace {

template <class Record>
Record* FindByRow(WireMap<int64_t, Record>& records, int rowID) {
  auto found = std::ranges::find_if(records, [&](const auto& entry) { return entry.second.iD == rowID; });
  return found == records.end() ? nullptr : &found.value();
}

bool Meets(const MonsterAttribute& hero, EntryCondition condition) {
  switch (condition) {
    case EntryCondition::OnlyMan: return hero.gender == Gender::Man;
    case EntryCondition::OnlyWoman: return hero.gender == Gender::Woman;
    case EntryCondition::OnlyWarrior: return hero.classType == ClassType::Warrior;
    case EntryCondition::OnlyArcher: return hero.classType == ClassType::Archer;
    case EntryCondition::OnlyWizard: return hero.classType == ClassType::Wizard;
    case EntryCondition::LimitWarrior: return hero.classType != ClassType::Warrior;
    case EntryCondition::LimitArcher: return hero.classType != ClassType::Archer;
    case EntryCondition::LimitWizard: return hero.classType != ClassType::Wizard;
    default: return true;
  }
}

void Spend(int& balance, int amount, ErrorCode otherwise) {
  Require(amount >= 0 && amount <= balance, otherwise);
  balance -= amount;
}

}  // namespace

Store::Fields Account::Filing() const {
  using namespace AccountField;
  return {{nameSkeleton, Store::SearchedText{NameSkeleton(clientInfo.nickName)}},
          {foldedNameSkeleton, Store::SearchedText{FoldedNameSkeleton(clientInfo.nickName)}},
          {level, clientInfo.accountLevel},
          {recommender, recommenderUID},
          {arenaScore, arenaInfo.SeasonScore},
          {eliteArenaScore, eliteArenaInfo.SeasonScore},
          {arenaUnsettled, int64_t{IsUnsettled(arenaInfo, MAX_ARENA_STAMINA, isBot)}},
          {eliteArenaUnsettled, int64_t{IsUnsettled(eliteArenaInfo, MAX_ELITE_ARENA_STAMINA, isBot)}}};
}

const VIPAttribute& Player::VIPRow() const { return Require(tables.vipAttributeMap, vipInfo.lv, ErrorCode::UNKNOWN); }

HeroInfo* Player::FindHero(int heroID) { return FindByRow(heroes, heroID); }

ItemInfo* Player::FindItem(int itemID) { return FindByRow(items, itemID); }

bool Player::HasSeasonCard(int questID) const {
  return ValueOr(seasonCards, questID).endDate.GetDateTime() > realm.now;
}

void Player::CatchUp() {
  realm.Recharge(clientInfo.stamina, clientInfo.refreshStaminaTime, LevelRow().maxStamina,
                 TimeSpan::FromSeconds(STAMINA_RECHARGE_SECOND));
  realm.Recharge(defenderInfo.stamina, defenderInfo.lastChargeDate, MAX_DEFENDER_STAMINA,
                 TimeSpan::FromMinutes(DEFENDER_STAMINA_REFRESH_TIME));
  if (realm.IsNewDay(clientInfo.lastDayQuestResetTime)) StartNewDay();
}

void Player::StartNewDay() {
  clientInfo.lastDayQuestResetTime = realm.now;
  dayQuests.clear();
  vipInfo = {.lv = vipInfo.lv, .exp = vipInfo.exp, .LastChargeTime = realm.now};
  for (const StageInfo& stage : ValuesOf(stages)) {
    stages[stage.stageID].todayPlayCount = 0;
    stages[stage.stageID].todayResetCount = 0;
  }
  for (const MineInfo& mine : ValuesOf(mines)) mines[mine.stageID].todayPlayCount = 0;
}

void Player::RequireDeck(std::span<const int64_t> heroUIDs, EntryCondition condition) {
  std::set<int64_t> deployed;
  for (int64_t uid : heroUIDs) {
    if (uid == 0) continue;
    Require(Meets(tables.MonsterAttributeMap(Hero(uid).iD), condition), ErrorCode::HERO_NOT_VALID_UID);
    Require(deployed.insert(uid).second, ErrorCode::HERO_DEPLOY_OVERAY);
  }
  Require(CountOf(deployed) >= HERO_DEPLOY_MIN && CountOf(heroUIDs) <= HERO_DEPLOY_MAX,
          ErrorCode::HERO_NOT_VALID_DEPLOY_COUNT);
}

void Player::SpendGold(int amount) { Spend(clientInfo.gold, amount, ErrorCode::ACCOUNT_NOT_ENOUGH_GOLD); }

void Player::SpendCrystal(int amount) {
  Spend(clientInfo.crystal, amount, ErrorCode::ACCOUNT_NOT_ENOUGH_CRYSTAL);
  // The free ones go first.
  clientInfo.crystalPaid = std::min(clientInfo.crystalPaid, clientInfo.crystal);
  clientInfo.crystalFree = clientInfo.crystal - clientInfo.crystalPaid;
}

void Player::SpendMedals(int amount) { Spend(clientInfo.arenaMedal, amount, ErrorCode::ACCOUNT_NOT_ENOUGH_MEDAL); }

void Player::SpendStamina(int amount) { Spend(clientInfo.stamina, amount, ErrorCode::ACCOUNT_NOT_ENOUGH_STAMINA); }

ItemInfo Player::SpendItem(int itemID, int count, ErrorCode otherwise) {
  ItemInfo* stack = FindItem(itemID);
  Require(stack != nullptr, otherwise);
  Spend(stack->count, count, otherwise);
  return *stack;
}

}  // namespace Sandbox
