// One account, with the costs and rewards that all features share. A cost that cannot be met refuses the request.
#pragma once

#include "sandbox/realm.hpp"
#include "wire/definition/account.hpp"
#include "wire/records/account.hpp"
#include "wire/records/arena.hpp"
#include "wire/records/guild.hpp"
#include "wire/records/heroes.hpp"
#include "wire/records/quests.hpp"
#include "wire/records/shops.hpp"
#include "wire/records/social.hpp"
#include "wire/records/stages.hpp"

namespace Sandbox {

// What an account is filed under, so that look-ups by name, level, score or recommender read only the accounts that
// they find.
namespace AccountField {
inline constexpr char nameSkeleton[] = "name skeleton";
inline constexpr char foldedNameSkeleton[] = "folded name skeleton";
inline constexpr char level[] = "level";
inline constexpr char recommender[] = "recommender";
// The score is filed as `settledInStore` for an account whose season has ended and been settled in the store, but not
// yet in its record (see Player::CatchUpSeasons).
inline constexpr char arenaScore[] = "arena score";
inline constexpr char eliteArenaScore[] = "elite arena score";
inline constexpr int64_t settledInStore = -1;
// 1 for an account whose standing a new season changes.
inline constexpr char arenaUnsettled[] = "arena unsettled";
inline constexpr char eliteArenaUnsettled[] = "elite arena unsettled";
}  // namespace AccountField

// Whether a new season would change the standing: a bot's score is drawn anew each season.
inline bool IsUnsettled(const auto& standing, int maxPlays, bool isBot) {
  return isBot || standing.SeasonScore != 0 || standing.SeasonWinningstreak != 0 || standing.Stamina != maxPlays;
}

// The whole mailbox travels in the sign-in answer, so what others and the game's events put there is bounded.
inline constexpr size_t mailboxSize = 100;

// The refusal of a letter or an invitation that a full mailbox cannot take. The game's codes name no such reason, and
// the client shows a code that it has no name for by the term of its number, so this one is told apart from the
// other refusals of those requests. It sits among the mail's codes, after the last one that the client names.
inline constexpr ErrorCode mailboxFull{802};

// What the sign-in answer carries, and the little that several features need beyond it. What only one feature needs
// goes into a struct of its own: see Player::State.
struct Account {
  static constexpr char kind[] = "account";

  ClientInfo clientInfo;
  VIPInfo vipInfo;
  ArenaInfo arenaInfo;
  EliteArenaInfo eliteArenaInfo;
  DefenderInfo defenderInfo;
  GuildUserInfo guildUserInfo;
  WireMap<int64_t, HeroInfo> heroes;
  // A stack that has run out stays, so that it has the uid that the client knows when it fills again.
  WireMap<int64_t, ItemInfo> items;
  WireMap<int64_t, RuneInfo> runes;
  WireMap<int64_t, AwakeInfo> awakePieces;
  WireMap<int64_t, MailInfo> mails;
  WireMap<int64_t, StageInfo> stages;
  WireMap<int64_t, MineInfo> mines;
  WireMap<int64_t, SeasonCardInfo> seasonCards;
  WireMap<int32_t, BossRaidInfo> bossRaids;
  WireMap<int32_t, DefendingChampionInfo> defendingChampions;
  WireMap<int32_t, QuestInfo> dayQuests;
  WireMap<int32_t, QuestInfo> achievements;

  bool isBot = false;
  int64_t recommenderUID = 0;
  int64_t raidHeroUID = 0;
  int32_t openRaidID = 0;
  // The battle that was entered and has not ended.
  Mode runMode = Mode::None;
  int32_t runID = 0;

  WIRE_FIELDS(clientInfo, vipInfo, arenaInfo, eliteArenaInfo, defenderInfo, guildUserInfo, heroes, items, runes,
              awakePieces, mails, stages, mines, seasonCards, bossRaids, defendingChampions, dayQuests, achievements,
              isBot, recommenderUID, raidHeroUID, openRaidID, runMode, runID)

  Store::Fields Filing() const;
};

// What an entry took: stamina from the pool that its mode draws on, and plays from its count of the day or the round.
struct EntryCost {
  int32_t stamina = 0;
  int32_t plays = 0;
  WIRE_FIELDS(stamina, plays)
};

struct Reward {
  RewardType type = RewardType::None;
  int id = 0;
  int count = 0;
};

// An item as answers report it: what was gained, and the record as the player now holds it. Both are blank when
// nothing was.
struct ItemGain {
  ItemInfo gained;
  ItemInfo held;
};

// The records that a set of rewards has touched, as the player now holds them.
struct Loot {
  WireList<ItemInfo> items = wireEmpty;
  WireList<RuneInfo> runes = wireEmpty;
};

// A reference into one of the maps holds until that map grows.
class Player : public Account {
 public:
  explicit Player(Realm& realm) : realm(realm), tables(realm.tables) {}

  int64_t UID() const { return clientInfo.uID; }
  // A feature's own state for this account.
  template <class T>
  T& State() {
    return realm.State<T>(UID());
  }

  const AccountLevelAttribute& LevelRow() const { return tables.AccountLevelAttributeMap(clientInfo.accountLevel); }
  const VIPAttribute& VIPRow() const;
  HeroInfo& Hero(int64_t uid) { return Require(heroes, uid, ErrorCode::HERO_NOT_VALID_UID); }
  ItemInfo& Item(int64_t uid) { return Require(items, uid, ErrorCode::ITEM_NOT_VALID_UID); }
  RuneInfo& Rune(int64_t uid) { return Require(runes, uid, ErrorCode::RUNE_NOT_VALID_UID); }
  // These two take a row's id, and give null when the player has none.
  HeroInfo* FindHero(int heroID);
  ItemInfo* FindItem(int itemID);
  bool HasCleared(int stageID) const { return ValueOr(stages, stageID).result == 1; }
  bool HasSeasonCard(int questID) const;

  // Recharges stamina, and starts a new day's quests and limits. It has run before any handler does.
  void CatchUp();
  // Starts the arena standings afresh that a season's end has settled in the store alone. It runs as the account is
  // read, so that nothing sees them as they were. With the ladders, in handlers/arenas.cpp.
  void CatchUpSeasons();

  // One to three different heroes of the player's own, who meet the condition. A uid of 0 is an empty slot.
  void RequireDeck(std::span<const int64_t> heroUIDs, EntryCondition condition = EntryCondition::None);
  // The battle that the account has entered and not ended: run.cpp holds the rules for an entry whose answer is lost,
  // its retake and a battle that was left.
  //
  // Begins the battle of an entry, and tells whether it takes up the one of the same mode and id that the account
  // entered before and never heard of: that costs nothing again, and the caller spends the cost only otherwise. A
  // battle whose draw differs, such as an arena fight against another rival, is not the same one.
  bool BeginRun(Mode mode, int id, EntryCost cost = {}, bool isSameDraw = true);
  // Whether an entry to this battle now would take up the one before, and meet what that one drew.
  bool TakesUpRun(Mode mode, int id);
  // At sign-in: the battle that has not ended may be one whose entry was never heard of.
  void MarkRunUnheard();
  // The client has the answer of the battle's entry, or of a purchase within it.
  void HearRun();
  // The raid of an unheard run, which an entry to it takes up or opens again, or 0.
  int UnheardRaid();
  // Gives the id that the run was begun with. A battle ends once, so a second end is refused.
  int EndRun(Mode mode);
  // A purchase within the battle, such as survival's continue. One that the player never heard of is given back at the
  // sign-in.
  void PayWithinRun(int crystals);
  // For an end that shows the battle's purchase was had: one given back as never had is paid for again, and false
  // tells that it could not be.
  bool PayForRunPurchase();
  // The answer to an end that repeats the last one carried out, byte for byte, unless the run that it ended is open
  // again: its answer was lost on the way, and the client sends it once more after signing in. It pays nothing twice.
  std::optional<Bytes> RepeatedEnd(const Nexo::buffer& request);
  // The end that ended this run, and its answer, for a copy of it that may follow.
  void KeepEnd(Mode mode, int id, const Nexo::buffer& request, const Nexo::buffer& answer);

  void SpendGold(int amount);
  void SpendCrystal(int amount);
  void SpendMedals(int amount);
  void SpendStamina(int amount);
  // Gives what is left of the stack.
  ItemInfo SpendItem(int itemID, int count, ErrorCode otherwise = ErrorCode::ITEM_NOT_ENOUGH_AMOUNT);

  void AddGold(int amount);
  // A trade that pays gold is refused when the purse cannot take all of it.
  void RequireRoomForGold(int64_t amount) const;
  void AddCrystal(int amount);
  void AddPaidCrystal(int amount);
  void AddMedals(int amount);
  void AddStamina(int amount);
  void AddAccountExp(int amount);
  // Stops at the level that the account allows.
  void AddHeroExp(HeroInfo& hero, int amount);
  // Gives each hero a battle's experience, doubled by the boost card, and tells how much that was.
  int AddBattleExp(std::span<const int64_t> heroUIDs, int amount);
  HeroInfo& AddHero(int heroID);
  // Equipment comes one piece at a time; into a full inventory it comes by mail.
  ItemGain AddItem(int itemID, int count);
  ItemGain AddItemOfGroup(int groupID);
  RuneInfo AddRune(int runeID);
  RuneInfo AddRandomRune();
  // Stamina comes last, as on the client, so that a level-up does not swallow it.
  Loot Give(std::span<const Reward> rewards);
  // Numbers and dates the mail, and pushes it if the player is there. Into a full mailbox, a mail that carries rewards
  // waits until there is room, and one that carries none is not delivered.
  void ReceiveMail(MailInfo mail, std::span<const Reward> rewards = {});
  // Takes a mail out of the mailbox, and lets in the first that waits.
  void RemoveMail(int64_t mailUID);
  // Advances every open quest that the action counts for, in the request that carries the action out, so that its count
  // does not hang on an answer reaching the client. The client's own report of such an action then adds nothing.
  void CountQuest(QuestActionType action, int key1 = 0, int key2 = 0, int amount = 1);

  Realm& realm;
  const GlobalData& tables;

 private:
  bool IsUnheard(Mode mode, int id);
  bool IsRunOfToday();
  void SettleReplacedRun();
  void GiveBackUnheardRun();
  void GiveBackPlays(int plays);
  void GiveBackUnheardPurchase();
  void StartNewDay();
  void LevelUp();
  void Give(const Reward& reward, Loot& loot);
};

}  // namespace Sandbox
