// The two ladders. A season lasts a day, and is settled by the first request after its end.
#include "base/numbers.hpp"
#include "sandbox/handlers/features.hpp"
#include "sandbox/rivals.hpp"
#include "sandbox/routes.hpp"
#include "sandbox/run.hpp"
#include "sandbox/seed.hpp"
#include "wire/messages/arena.hpp"
#include "wire/messages/elite_arena.hpp"

namespace Sandbox {
namespace {

// What tells the ladders apart.
struct Arena {
  using Opponent = ArenaUserInfo;
  static constexpr Mode mode = Mode::Arena;
  static constexpr auto standing = &Account::arenaInfo;
  static constexpr auto opponentStanding = &Opponent::arenaInfo;
  static constexpr const char* scoreField = AccountField::arenaScore;
  static constexpr const char* unsettledField = AccountField::arenaUnsettled;
  static constexpr char feature[] = "EnableArena";
  static constexpr char levelKey[] = "LimitLevelArena";
  static constexpr MailType steward = MailType::ArenaAdmin;
  static constexpr int maxPlays = MAX_ARENA_STAMINA;
  static constexpr int stakes = 1;  // multiplies the season's rewards
  static constexpr int prizeItemID = ENCHANT_STONE_ID;
};

struct EliteArena {
  using Opponent = EliteArenaUserInfo;
  static constexpr Mode mode = Mode::EliteArena;
  static constexpr auto standing = &Account::eliteArenaInfo;
  static constexpr auto opponentStanding = &Opponent::eliteArenaInfo;
  static constexpr const char* scoreField = AccountField::eliteArenaScore;
  static constexpr const char* unsettledField = AccountField::eliteArenaUnsettled;
  static constexpr char feature[] = "EnableEliteArena";
  static constexpr char levelKey[] = "LimitLevelEliteArena";
  static constexpr MailType steward = MailType::EliteArenaAdmin;
  static constexpr int maxPlays = MAX_ELITE_ARENA_STAMINA;
  static constexpr int stakes = 2;
  static constexpr int prizeItemID = AWAKE_PIECE_ID;
};

constexpr int offeredOpponents = 5;
constexpr int rankListLength = 100;
constexpr int logLength = 20;
constexpr int minutesPerPlay = 10;
// The client waits five minutes, by a clock that can be a little ahead.
constexpr int pauseSeconds = 295;

constexpr int winScore = 20;
constexpr int streakBonus = 2;
constexpr int longestPaidStreak = 5;
constexpr int lossScore = 10;
constexpr int winExp = 20;
constexpr int lossExp = 5;
constexpr int prizeItemCount = 2;
constexpr int botScorePerLevel = 6;
constexpr int64_t defenceHeldEvent = 2;

struct Band {
  int lastRank;
  int crystals;
  int medals;
};
constexpr Band bands[] = {{1, 100, 500}, {3, 70, 350}, {10, 40, 200}, {50, 20, 100}, {100, 0, 50}};
constexpr int lastPaidRank = std::end(bands)[-1].lastRank;

// One for each ladder.
struct Season {
  static constexpr char kind[] = "ladder-season";
  DateTime end;
  int32_t sumChargePrice = 0;
  WIRE_FIELDS(end, sumChargePrice)
};

// One for each player.
struct Career {
  static constexpr char kind[] = "ladder-career";
  int64_t opponentUID = 0;
  WireMap<int32_t, WireList<VsUserInfo>> logs;  // by mode, oldest first
  WIRE_FIELDS(opponentUID, logs)
};

// One for each player: the rivals that his last arena window offered, whom alone he may fight.
struct Offer {
  static constexpr char kind[] = "ladder-offer";
  WireList<int64_t> rivalUIDs = wireEmpty;
  WIRE_FIELDS(rivalUIDs)
};

// One for each player: the defence that his fight was entered against, as it stood then.
struct Engagement {
  static constexpr char kind[] = "ladder-engagement";
  WireList<VsUserHeroInfo> defence = wireEmpty;
  WIRE_FIELDS(defence)
};

// One for each player, beside the engagement, whose stored form it leaves alone: the end of the season that his fight
// was entered in. A fight entered before these were kept has none, and belongs to no season that still runs.
struct FightSeason {
  static constexpr char kind[] = "ladder-fight-season";
  DateTime end;
  WIRE_FIELDS(end)
};

WireList<VsUserHeroInfo> HeroesOf(const Player& player, std::span<const int64_t> deck) {
  WireList<VsUserHeroInfo> heroes = wireEmpty;
  for (int64_t uid : deck) {
    const HeroInfo hero = ValueOr(player.heroes, uid);
    if (hero.uID != 0) heroes.push_back({hero.iD, hero.lv, hero.enchantLv});
  }
  return heroes;
}

template <class Ladder>
WireList<VsUserInfo>& LogOf(Player& player) {
  return player.State<Career>().logs[static_cast<int>(Ladder::mode)];
}

// The first of those who have scored this season, the best first.
template <class Ladder>
std::vector<Player*> Ranking(Realm& realm, int length) {
  std::vector<Player*> players;
  for (int64_t uid : realm.Filed().IdsDescending(Account::kind, Ladder::scoreField, 0, length)) {
    players.push_back(realm.FindPlayer(uid));
  }
  return players;
}

// The client announces these by the same rule.
int PoolPrize(int rank, int sumChargePrice) {
  constexpr int prizedPlaces = 10;
  constexpr double sharePassedOn = 0.7;
  int pool = sumChargePrice + ARENA_ADD_CHARGE_PRICE;
  for (int place = 1; place < rank; ++place) pool = Truncate(pool * sharePassedOn);
  return rank <= prizedPlaces ? pool - Truncate(pool * sharePassedOn) : 0;
}

template <class Ladder>
void MailRewards(Player& player, const char* term, std::vector<Reward> rewards) {
  std::erase_if(rewards, [](const Reward& reward) { return reward.count <= 0; });
  player.ReceiveMail({.mailType = Ladder::steward, .titleText = term, .contentsText = std::string(term) + "Text"},
                     rewards);
}

template <class Ladder>
void PaySeason(Realm& realm, const Season& season) {
  int rank = 0;
  for (Player* player : Ranking<Ladder>(realm, lastPaidRank)) {
    const Band* band = std::ranges::lower_bound(bands, ++rank, {}, &Band::lastRank);
    if (player->isBot || band == std::end(bands)) continue;
    const int prize = Ladder::mode == Mode::Arena ? PoolPrize(rank, season.sumChargePrice) : 0;
    MailRewards<Ladder>(*player, "Arena/SeasonMail",
                        {{RewardType::Crystal, 0, band->crystals * Ladder::stakes + prize},
                         {RewardType::ArenaMedal, 0, band->medals * Ladder::stakes}});
  }
}

// A standing that the store holds as settled, and the record not yet.
template <class Ladder>
void CatchUpSeason(Player& player) {
  auto& standing = player.*Ladder::standing;
  if (!IsUnsettled(standing, Ladder::maxPlays, player.isBot)) return;
  const Store::Key key{Account::kind, player.UID()};
  if (player.realm.universe.store.FiledUnder(key, Ladder::scoreField) != Store::Value(AccountField::settledInStore)) {
    return;
  }
  const int level = player.clientInfo.accountLevel;
  standing.SeasonScore = player.isBot ? level * botScorePerLevel + player.realm.Random(winScore) : 0;
  standing.SeasonWinningstreak = 0;
  standing.Stamina = Ladder::maxPlays;
  // Filed again though it may read as before, as a bot's new draw can.
  player.realm.Refile(player.UID());
}

// The season is paid from the ladder as it stands, and then settled in the store at once, for every account that
// played in it: one statement files their scores as settled, which takes them out of the ladder and marks them, so
// that each account is started afresh as it is next read. So the end
// of a season reads and writes the accounts that it pays and no others, and one transaction does all of it, which a
// restart leaves done or not begun. The bots are read at once, so that their new scores are on the ladder from its
// start.
template <class Ladder>
Season& CurrentSeason(Realm& realm) {
  Season& season = realm.State<Season>(static_cast<int>(Ladder::mode));
  if (realm.now < season.end) return season;

  PaySeason<Ladder>(realm, season);
  realm.RefileWhere(Account::kind, Ladder::unsettledField, int64_t{1}, Ladder::scoreField,
                    AccountField::settledInStore);
  for (Player* player : realm.PlayersRead()) CatchUpSeason<Ladder>(*player);
  FindBots(realm);
  return season = {.end = realm.now.Date().AddDays(1)};
}

void RechargePlays(Player& player) {
  ArenaInfo& standing = player.arenaInfo;
  player.realm.Recharge(standing.Stamina, standing.LastStaminaChargeTime, MAX_ARENA_STAMINA,
                        TimeSpan::FromMinutes(minutesPerPlay));
}

// Lets the player in, and brings the season and the plays up to date.
template <class Ladder>
Season& Admit(Player& player) {
  player.realm.RequireFeature(Ladder::feature);
  Require(player.clientInfo.accountLevel >= player.realm.Config(Ladder::levelKey), ErrorCode::ACCOUNT_NOT_CORRET_LEVEL);
  Season& season = CurrentSeason<Ladder>(player.realm);
  if (Ladder::mode == Mode::Arena) RechargePlays(player);
  return season;
}

template <class Ladder>
Ladder::Opponent AsOpponent(const Player& player) {
  typename Ladder::Opponent opponent(true);
  opponent.userUID = player.UID();
  opponent.nickName = player.clientInfo.nickName;
  opponent.emblem = player.clientInfo.emblem;
  opponent.userLevel = player.clientInfo.accountLevel;
  opponent.*Ladder::opponentStanding = player.*Ladder::standing;
  for (int64_t heroUID : (player.*Ladder::standing).UidDeployHeros) Field(player, heroUID, opponent);
  return opponent;
}

template <class Ladder, class Answer>
Answer SeasonInfo(Player& player) {
  Answer answer{.endTime = Admit<Ladder>(player).end};
  const Store& filed = player.realm.Filed();
  const int score = (player.*Ladder::standing).SeasonScore;
  answer.myRank = score > 0 ? filed.CountAhead(Account::kind, Ladder::scoreField, score, player.UID()) + 1 : 0;
  answer.allUserCount = filed.CountAhead(Account::kind, Ladder::scoreField, 0, 0);
  return answer;
}

RESULT_ARENA_INFO ShowArena(Player& player, const REQUEST_ARENA_INFO&) {
  auto answer = SeasonInfo<Arena, RESULT_ARENA_INFO>(player);
  answer.arenaInfo = player.arenaInfo;
  answer.arenaSumChargePrice = CurrentSeason<Arena>(player.realm).sumChargePrice;
  answer.arenaStaminaRefreshTime = minutesPerPlay;
  WireList<int64_t>& offered = player.State<Offer>().rivalUIDs;
  offered = wireEmpty;
  for (Player* rival : DrawRivals(player, offeredOpponents)) {
    answer.arenaUserList.push_back(AsOpponent<Arena>(*rival));
    offered.push_back(rival->UID());
  }
  return answer;
}

RESULT_ELITE_ARENA_INFO ShowEliteArena(Player& player, const REQUEST_ELITE_ARENA_INFO&) {
  auto answer = SeasonInfo<EliteArena, RESULT_ELITE_ARENA_INFO>(player);
  answer.eliteArenaInfo = player.eliteArenaInfo;
  return answer;
}

RESULT_CHARGE_ARENA_STAMINA BuyPlays(Player& player, const REQUEST_CHARGE_ARENA_STAMINA&) {
  Season& season = Admit<Arena>(player);
  // Plays that are all there would be paid for nothing.
  Require(player.arenaInfo.Stamina < MAX_ARENA_STAMINA, ErrorCode::INVALID_TIME);
  player.SpendCrystal(ARENA_CHARGE_PRICE);
  season.sumChargePrice += ARENA_CHARGE_PRICE;
  player.arenaInfo.Stamina = MAX_ARENA_STAMINA;
  return {.arenaInfo = player.arenaInfo,
          .remainCrystal = player.clientInfo.crystal,
          .arenaSumChargePrice = season.sumChargePrice};
}

template <class Ladder, class Answer, class Request>
Answer ChangeDeck(Player& player, const Request& request) {
  player.RequireDeck(request.arenaDeckUids);
  (player.*Ladder::standing).UidDeployHeros = request.arenaDeckUids;
  return {.isSuccess = true, .arenaDeckUids = request.arenaDeckUids};
}

template <class Ladder, class Answer, class Request>
Answer ListRanks(Player& player, const Request&) {
  Admit<Ladder>(player);
  Answer answer{.rankUserList = wireEmpty};
  for (const Player* ranked : Ranking<Ladder>(player.realm, rankListLength)) {
    const ClientInfo& who = ranked->clientInfo;
    answer.rankUserList.push_back(
        {who.uID, (ranked->*Ladder::standing).SeasonScore, who.nickName, who.emblem, who.accountLevel});
  }
  return answer;
}

template <class Ladder, class Answer, class Request>
Answer ListBattles(Player& player, const Request&) {
  return {.latestBattleInfoList = LogOf<Ladder>(player)};
}

template <class Ladder, class Answer, class Request>
Answer ListRewards(Player&, const Request& request) {
  Answer answer{.myRank = request.myRank};
  for (const Band& band : bands) {
    answer.arenaRewardInfoList.push_back({.rank = band.lastRank,
                                          .reward1Type = RewardType::ArenaMedal,
                                          .reward1Count = band.medals * Ladder::stakes,
                                          .reward2Type = band.crystals > 0 ? RewardType::Crystal : RewardType::None,
                                          .reward2Count = band.crystals * Ladder::stakes});
  }
  return answer;
}

// A fight whose entry may never have been heard of is fought again at no second cost, against the same rival.
template <class Ladder>
void BeginFight(Player& player, const Player* opponent) {
  const DateTime seasonEnd = Admit<Ladder>(player).end;
  auto& standing = player.*Ladder::standing;
  Require(opponent && opponent != &player, ErrorCode::ARENA_NOT_MAKE_VS_USERMAP);
  Require(standing.LastPlayTime.GetDateTime().AddSeconds(pauseSeconds) <= player.realm.now, ErrorCode::INVALID_TIME);
  const bool isSameRival = player.State<Career>().opponentUID == opponent->UID();
  if (!player.BeginRun(Ladder::mode, 0, {.plays = 1}, isSameRival)) {
    Require(standing.Stamina-- > 0, ErrorCode::NOT_ENOUGH_CHANGE);
  }
  player.State<Career>().opponentUID = opponent->UID();
  player.State<Engagement>().defence = HeroesOf(*opponent, (opponent->*Ladder::standing).UidDeployHeros);
  player.State<FightSeason>().end = seasonEnd;
}

// A rival that the window did not offer is refused, before anything is spent.
void RequireOffered(Player& player, int64_t rivalUID) {
  Require(std::ranges::count(player.State<Offer>().rivalUIDs, rivalUID) > 0, ErrorCode::ARENA_NOT_MAKE_VS_USERMAP);
}

RESULT_ENTER_ARENA EnterArena(Player& player, const REQUEST_ENTER_ARENA& request) {
  RequireOffered(player, request.arenaUserInfo.userUID);
  BeginFight<Arena>(player, player.realm.FindPlayer(request.arenaUserInfo.userUID));
  return {.isSuccess = true,
          .LastStaminaChargeTime = player.arenaInfo.LastStaminaChargeTime,
          .Stamina = player.arenaInfo.Stamina};
}

// The server picks the rival, and a retake meets the one that its entry drew.
RESULT_ENTER_ELITE_ARENA EnterEliteArena(Player& player, const REQUEST_ENTER_ELITE_ARENA&) {
  Player* opponent = nullptr;
  if (player.TakesUpRun(EliteArena::mode, 0)) opponent = player.realm.FindPlayer(player.State<Career>().opponentUID);
  if (!opponent) {
    const std::vector<Player*> drawn = DrawRivals(player, 1);
    opponent = drawn.empty() ? nullptr : drawn.front();
  }
  BeginFight<EliteArena>(player, opponent);
  return {.isSuccess = true,
          .Stamina = player.eliteArenaInfo.Stamina,
          .eliteArenaUserInfo = AsOpponent<EliteArena>(*opponent)};
}

template <class Ladder>
void Log(Player& player, VsResult result, const Player& other, WireList<VsUserHeroInfo> otherHeroes) {
  const VsUserInfo line{other.UID(), other.clientInfo.nickName, other.clientInfo.emblem, result,
                        otherHeroes, player.realm.now};
  WireList<VsUserInfo>& log = LogOf<Ladder>(player);
  log.push_back(line);
  if (CountOf(log) > logLength) log.erase(log.begin());
}

template <class Ladder>
void AddGradeExp(Player& player, int exp) {
  auto& standing = player.*Ladder::standing;
  const ArenaGradeAttribute* grade = player.tables.ArenaGradeAttributeMap(standing.Grade);
  const ArenaGradeAttribute* next = player.tables.ArenaGradeAttributeMap(standing.Grade + 1);
  if (!grade || !next) return;
  standing.Exp += exp;
  if (standing.Exp < grade->exp) return;
  standing.Exp -= grade->exp;
  standing.Grade = next->grade;
  MailRewards<Ladder>(player, "Arena/GradeMail", {{next->rewardType, next->rewardID, next->rewardCount}});
}

// Gives the change of the score, which never falls below 0.
int Score(auto& standing, bool isWin) {
  const int change = isWin ? winScore + streakBonus * std::min(standing.SeasonWinningstreak, longestPaidStreak)
                           : -std::min(lossScore, standing.SeasonScore);
  ++(isWin ? standing.WinCount : standing.LoseCount);
  standing.SeasonWinningstreak = isWin ? standing.SeasonWinningstreak + 1 : 0;
  standing.SeasonScore += change;
  standing.TotalScore += change;
  return change;
}

template <class Ladder>
void CreditDefence(Player& defender, const Player& attacker) {
  ++(defender.*Ladder::standing).Defense;
  Log<Ladder>(defender, VsResult::Defense, attacker, HeroesOf(attacker, attacker.clientInfo.deployHeroUIDs));
  if (defender.isBot) return;
  defender.ReceiveMail({.mailType = Ladder::steward,
                        .evenID = defenceHeldEvent,
                        .titleText = "Arena/DefenceMail",
                        .contentsText = attacker.clientInfo.nickName});
}

// Gives the change of the attacker's score.
template <class Ladder>
int Settle(Player& player, Player& defender, bool isWin) {
  const int score = Score(player.*Ladder::standing, isWin);
  AddGradeExp<Ladder>(player, isWin ? winExp : lossExp);
  Log<Ladder>(player, isWin ? VsResult::Win : VsResult::Defeat, defender, player.State<Engagement>().defence);
  if (!isWin) CreditDefence<Ladder>(defender, player);
  return score;
}

// A season that has ended has been paid, and the fight is no part of the next one.
template <class Ladder>
void CountLeftFightLost(Player& attacker) {
  if (attacker.State<FightSeason>().end != CurrentSeason<Ladder>(attacker.realm).end) return;
  Player* defender = attacker.realm.FindPlayer(attacker.State<Career>().opponentUID);
  if (defender) Settle<Ladder>(attacker, *defender, false);
}

template <class Ladder, class Answer, class Request>
Answer EndFight(Player& player, const Request& request) {
  player.EndRun(Ladder::mode);
  CurrentSeason<Ladder>(player.realm);
  Player* defender = player.realm.FindPlayer(player.State<Career>().opponentUID);
  Require(defender && defender->UID() == request.defenderUid, ErrorCode::ARENA_NOT_MAKE_VS_USERMAP);

  const bool isWin = request.isWin != 0;
  auto& standing = player.*Ladder::standing;
  standing.LastPlayTime = player.realm.now;
  const int score = Settle<Ladder>(player, *defender, isWin);

  const ItemGain prize = isWin ? player.AddItem(Ladder::prizeItemID, prizeItemCount) : ItemGain();
  if constexpr (std::is_same_v<Ladder, Arena>) player.CountQuest(QuestActionType::ArenaPlay);
  return {.isWin = isWin,
          .getScore = score,
          .arenaInfo = standing,
          .thisTimeRewardItemInfo = prize.gained,
          .finalRewardItemInfo = prize.held};
}

}  // namespace

void CountLeftFightLost(Player& attacker, Mode ladder) {
  if (ladder == Mode::Arena) CountLeftFightLost<Arena>(attacker);
  if (ladder == Mode::EliteArena) CountLeftFightLost<EliteArena>(attacker);
}

void Player::CatchUpSeasons() {
  CatchUpSeason<Arena>(*this);
  CatchUpSeason<EliteArena>(*this);
}

void AddArenaRoutes(Routes& routes) {
  routes.Add(ShowArena);
  routes.Add(BuyPlays);
  routes.Add(ChangeDeck<Arena, RESULT_CHANGE_ARENA_DECK, REQUEST_CHANGE_ARENA_DECK>);
  routes.Add(ListRanks<Arena, RESULT_ARENA_RANK_LIST, REQUEST_ARENA_RANK_LIST>);
  routes.Add(ListBattles<Arena, RESULT_ARENA_BATTLE_LOG, REQUEST_ARENA_BATTLE_LOG>);
  routes.Add(ListRewards<Arena, RESULT_ARENA_REWARD_LIST, REQUEST_ARENA_REWARD_LIST>);
  routes.Add(EnterArena);
  routes.AddEnd(EndFight<Arena, RESULT_END_ARENA, REQUEST_END_ARENA>);

  routes.Add(ShowEliteArena);
  routes.Add(ChangeDeck<EliteArena, RESULT_CHANGE_ELITE_ARENA_DECK, REQUEST_CHANGE_ELITE_ARENA_DECK>);
  routes.Add(ListRanks<EliteArena, RESULT_ELITE_ARENA_RANK_LIST, REQUEST_ELITE_ARENA_RANK_LIST>);
  routes.Add(ListBattles<EliteArena, RESULT_ELITE_ARENA_BATTLE_LOG, REQUEST_ELITE_ARENA_BATTLE_LOG>);
  routes.Add(ListRewards<EliteArena, RESULT_ELITE_ARENA_REWARD_LIST, REQUEST_ELITE_ARENA_REWARD_LIST>);
  routes.Add(EnterEliteArena);
  routes.AddEnd(EndFight<EliteArena, RESULT_END_ELITE_ARENA, REQUEST_END_ELITE_ARENA>);
}

}  // namespace Sandbox
