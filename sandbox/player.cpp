// A player's clocks, decks and costs. The rewards are in player_rewards.cpp.
#include "sandbox/player.hpp"

#include "base/numbers.hpp"
#include "base/unicode.hpp"
#include "sandbox/guild.hpp"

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

// Whether the account has signed in since its run began. It lies beside the account, whose stored form it leaves alone.
struct UnheardRun {
  static constexpr char kind[] = "unheard run";
  bool isUnheard = false;
  WIRE_FIELDS(isUnheard)
};

// What the run that has not ended took at its entry, kept beside the account in the same way. A run begun before
// these were kept has none: it took nothing that can be told, and began at the account's last play.
struct RunCost {
  static constexpr char kind[] = "run cost";
  SYSTEMTIME enteredAt;
  EntryCost cost;
  bool isGivenBack = false;
  WIRE_FIELDS(enteredAt, cost, isGivenBack)
};

// The last end that was carried out, and what it was answered. A run of the same mode and id that opens again is
// another battle, whose end may come in the same bytes from a client that was started anew.
struct KeptEnd {
  static constexpr char kind[] = "kept end";
  Mode mode = Mode::None;
  int32_t id = 0;
  WireList<uint8_t> request;
  WireList<uint8_t> answer;
  WIRE_FIELDS(mode, id, request, answer)
};

// A list holds no more than this, and no end's answer comes near it.
constexpr size_t mostKeptBytes = INT16_MAX;

// A bar that has filled again meanwhile holds no more than it can, and one above it keeps what it has.
void Raise(int32_t& points, int amount, int most) { points = std::max(points, std::min(points + amount, most)); }

void Lower(int32_t& count, int amount) { count = std::max(count - amount, 0); }

void Spend(int& balance, int amount, ErrorCode otherwise) {
  Require(amount >= 0 && amount <= balance, otherwise);
  balance -= amount;
}

// Whether a new season would change the standing: a bot's score is drawn anew each season.
bool IsUnsettled(const auto& standing, int maxPlays, bool isBot) {
  return isBot || standing.SeasonScore != 0 || standing.SeasonWinningstreak != 0 || standing.Stamina != maxPlays;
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
  if (!realm.IsToday(clientInfo.lastDayQuestResetTime)) StartNewDay();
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

void Player::BeginRun(Mode mode, int id, EntryCost cost) {
  if (!TakesUpRun(mode, id)) State<RunCost>() = {.enteredAt = realm.now, .cost = cost};
  State<UnheardRun>().isUnheard = false;
  runMode = mode;
  runID = id;
  clientInfo.lastGamePlayTime = realm.now;
}

bool Player::TakesUpRun(Mode mode, int id) {
  if (IsUnheard(mode, id) && IsRunOfToday()) return true;
  GiveBackUnheardRun();
  return false;
}

// Nothing is given back here, whatever the day: the battle may still be fought, by a client that only reconnected, and
// its end counts. What it took comes back when another entry takes its place, which ends it.
void Player::MarkRunUnheard() {
  if (runMode != Mode::None) State<UnheardRun>().isUnheard = true;
}

// One of an earlier day is not taken up, but an entry to it opens it again first.
int Player::UnheardRaid() { return IsUnheard(Mode::Raid, runID) ? runID : 0; }

bool Player::IsUnheard(Mode mode, int id) {
  return runMode != Mode::None && runMode == mode && runID == id && State<UnheardRun>().isUnheard;
}

bool Player::IsRunOfToday() {
  // An unset date reads as a moment long past, which would put a run of today on an earlier day.
  const SYSTEMTIME& enteredAt = State<RunCost>().enteredAt;
  const bool isKept = enteredAt != SYSTEMTIME() && enteredAt.ReadDateTime();
  return realm.IsToday(isKept ? enteredAt : clientInfo.lastGamePlayTime);
}

// Once only, and only for a run that the player may never have seen.
void Player::GiveBackUnheardRun() {
  if (!std::exchange(State<UnheardRun>().isUnheard, false) || runMode == Mode::None) return;
  RunCost& run = State<RunCost>();
  if (std::exchange(run.isGivenBack, true)) return;
  // The raid is open again, unless a later clear has opened another in its place.
  if (runMode == Mode::Raid && openRaidID == 0) openRaidID = runID;
  // Stamina may stand above the bar, as rewards leave it; the defence's may not.
  if (runMode == Mode::Defender) {
    Raise(defenderInfo.stamina, run.cost.stamina, MAX_DEFENDER_STAMINA);
  } else {
    AddStamina(run.cost.stamina);
  }
  // The counts of an earlier day, and the rounds and seasons that ended at its midnight, have started afresh.
  if (IsRunOfToday()) GiveBackPlays(run.cost.plays);
}

void Player::GiveBackPlays(int plays) {
  switch (runMode) {
    case Mode::Stage:
      if (stages.contains(runID)) Lower(stages[runID].todayPlayCount, plays);
      break;
    case Mode::Mine:
      if (mines.contains(runID)) Lower(mines[runID].todayPlayCount, plays);
      break;
    case Mode::Arena: Raise(arenaInfo.Stamina, plays, MAX_ARENA_STAMINA); break;
    case Mode::EliteArena: Raise(eliteArenaInfo.Stamina, plays, MAX_ELITE_ARENA_STAMINA); break;
    case Mode::GuildWar: Lower(State<Duty>().playCount, plays); break;
    default: break;
  }
}

int Player::EndRun(Mode mode) {
  Require(runMode == mode, ErrorCode::NO_PLAYING_CONTENTS);
  runMode = Mode::None;
  return std::exchange(runID, 0);
}

std::optional<Bytes> Player::RepeatedEnd(const Nexo::buffer& request) {
  if (!realm.Has<KeptEnd>(UID())) return std::nullopt;
  const KeptEnd& kept = State<KeptEnd>();
  const bool isReopened = kept.mode == runMode && kept.id == runID;
  if (isReopened || !std::ranges::equal(kept.request, request.data())) return std::nullopt;
  return Bytes(kept.answer.begin(), kept.answer.end());
}

void Player::KeepEnd(Mode mode, int id, const Nexo::buffer& request, const Nexo::buffer& answer) {
  const auto requestBytes = request.data();
  const auto answerBytes = answer.data();
  if (requestBytes.size() > mostKeptBytes || answerBytes.size() > mostKeptBytes) {
    State<KeptEnd>() = {};
    return;
  }
  State<KeptEnd>() = {.mode = mode,
                      .id = id,
                      .request = std::vector(requestBytes.begin(), requestBytes.end()),
                      .answer = std::vector(answerBytes.begin(), answerBytes.end())};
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
