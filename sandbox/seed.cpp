/*
 * Fills a realm with accounts that look lived in: bots spread over the levels, and a player's
 * account as its profile asks. Each account is added to the realm first; then Begin gives it a
 * level and its balances, and FormDeck recruits heroes at that level and deploys them. Gear and
 * mastered stages come last, for the accounts that get them. The order matters, since each step
 * reads what an earlier one has set. Nothing here commits: that is left to the caller.
 */
#include "sandbox/seed.hpp"

#include <fmt/format.h>

#include "base/numbers.hpp"
#include "sandbox/names.hpp"
#include "sandbox/player.hpp"

namespace Sandbox {
namespace {

constexpr int leonID = 10001;
constexpr int ellinID = 10002;
constexpr int sopeID = 10004;

// FindBots knows the bots by these names, so a stored bot whose name is taken out of here is no
// longer found.
constexpr std::array botNames = {"Bramble", "Pip",      "Moss",     "Kestrel", "Juniper",    "Tinker", "달빛검사",
                                 "Ember",   "Halberd",  "Wren",     "Thistle", "바람의노래", "Onyx",   "Marigold",
                                 "Quill",   "Ironwood", "Solstice", "새벽별",  "Tempest",    "Aurelia"};
constexpr int lowestBotLevel = 3;

struct Start {
  int level;
  int gold;
  int crystal;
  int medals;
  int vipLevel;
  int sweepTickets;
};
// Fields left out are 0, so a new account has no medals, VIP level or sweep tickets.
constexpr Start newStart{.level = 1, .gold = 2'000, .crystal = 100};
constexpr Start starterStart{.level = 3, .gold = 10'000, .crystal = 300, .sweepTickets = 10};
constexpr Start veteranStart{
    .level = 40, .gold = 2'000'000, .crystal = 20'000, .medals = 5'000, .vipLevel = 3, .sweepTickets = 50};

constexpr int veteranStackSize = 60;
constexpr int veteranNormalStages = 45;
constexpr int veteranHardStages = 20;

// Has to run before FormDeck: it replaces both arena records whole, which would wipe the decks
// that FormDeck puts in them, and Recruit reads the account level set here.
void Begin(Player& player, const Start& start, std::string nickName) {
  ClientInfo& info = player.clientInfo;
  info.nickName = std::move(nickName);
  info.accountLevel = start.level;
  info.stamina = player.LevelRow().maxStamina;
  info.osType = static_cast<int>(OSType::AOS);
  info.recentLoginTime = info.lastGamePlayTime = player.realm.now;
  player.AddGold(start.gold);
  player.AddCrystal(start.crystal);
  player.AddMedals(start.medals);
  player.AddItem(RAID_TICKET_ID, start.sweepTickets);
  player.vipInfo.lv = start.vipLevel;
  player.arenaInfo = {.Grade = 1, .Stamina = MAX_ARENA_STAMINA, .LastStaminaChargeTime = player.realm.now};
  player.eliteArenaInfo = {.Grade = 1, .Stamina = MAX_ELITE_ARENA_STAMINA};
  player.defenderInfo = {.stamina = MAX_DEFENDER_STAMINA, .lastChargeDate = player.realm.now};
  player.CatchUp();
}

// Counts up from the number given until no player has the name: with Hero7 and Hero8 taken, 7
// gives Hero9.
std::string UnusedName(Realm& realm, int64_t number) {
  while (realm.FindPlayerNamed(fmt::format("Hero{}", number))) ++number;
  return fmt::format("Hero{}", number);
}

// At the account's own level.
HeroInfo& Recruit(Player& player, int heroID) {
  HeroInfo& hero = player.AddHero(heroID);
  hero.lv = player.clientInfo.accountLevel;
  return hero;
}

// The list must not be empty, since its first hero gives the emblem. Its order is the order of the
// deck.
void FormDeck(Player& player, const std::vector<int>& heroIDs) {
  std::vector<int64_t> deck;
  deck.reserve(heroIDs.size());
  for (int heroID : heroIDs) deck.push_back(Recruit(player, heroID).uID);
  // Places beyond the given heroes hold 0, so a deck has MAX_HERO_DEPLOY_COUNT entries however
  // many heroes it was made of.
  deck.resize(MAX_HERO_DEPLOY_COUNT);
  player.clientInfo.deployHeroUIDs = deck;
  player.clientInfo.emblem = player.tables.MonsterAttributeMap(heroIDs.front()).iconName + "01";
  player.arenaInfo.UidDeployHeros = deck;
  player.eliteArenaInfo.UidDeployHeros = deck;
}

// Of the rows that fit the part and the hero's class, picks the highest level limit that the hero
// reaches: at level 40, limits of 10, 30 and 50 give the 30. The first row wins a tie, and null
// means that nothing fits.
const ItemAttribute* BestEquipment(const GlobalData& tables, const HeroInfo& hero, EquipPart part) {
  const ClassType heroClass = tables.MonsterAttributeMap(hero.iD).classType;
  const ItemAttribute* best = nullptr;
  for (const ItemAttribute& row : tables.itemAttributes) {
    const bool fits = row.equipPart == part && (row.equipClass == ClassType::All || row.equipClass == heroClass);
    if (fits && row.limitLv <= hero.lv && (!best || row.limitLv > best->limitLv)) best = &row;
  }
  return best;
}

void EquipDeck(Player& player) {
  for (int64_t heroUID : player.clientInfo.deployHeroUIDs) {
    HeroInfo& hero = player.Hero(heroUID);
    // A position doubles as the number of its EquipPart. The item holds it as it is, while the
    // hero's list counts from 0, so position 1 is index 0 there.
    for (int position = ITEM_HEROEQUIP_POSITION_MIN; position <= ITEM_HEROEQUIP_POSITION_MAX; ++position) {
      const ItemAttribute* row = BestEquipment(player.tables, hero, static_cast<EquipPart>(position));
      if (!row) continue;
      ItemInfo& item = player.Item(player.AddItem(row->id, 1).held.uID);
      // The link is kept on both sides, the item naming its hero and the hero its item, so the two
      // are written together.
      item.uidHero = heroUID;
      item.position = position;
      hero.equipedItemUIDs[position - 1] = item.uID;
    }
  }
}

// Replaces any record that the stage had. Each quest counts as complete and their reward as
// collected already.
void MarkMastered(Player& player, int stageID) {
  player.stages[stageID] = {.stageID = stageID,
                            .result = 1,
                            .isCompleteQuests = std::vector<int32_t>(StageAttribute::questCount, 1),
                            .isGetStageQuestReward = 1};
}

void FinishTutorial(Player& player) {
  player.clientInfo.tutorialStep = 1;
  MarkMastered(player, TUTORIAL_STAGE1_ID);
}

std::vector<int> AllHeroIDs(const GlobalData& tables) {
  std::vector<int> ids;
  for (const MonsterAttribute& row : tables.monsterAttributes) {
    if (row.heroType == HeroType::Hero && row.releaseType == ReleaseType::Release) ids.push_back(row.id);
  }
  return ids;
}

// Expects a formed deck. Gear goes to the deck alone; the heroes recruited after it get none.
void MakeVeteran(Player& player) {
  const GlobalData& tables = player.tables;
  EquipDeck(player);
  for (int heroID : AllHeroIDs(tables)) {
    // FormDeck has recruited the deck's heroes already, and they are not to be added twice.
    if (!player.FindHero(heroID)) Recruit(player, heroID);
  }
  for (const ItemAttribute& row : tables.itemAttributes) {
    // Begin has handed out the raid tickets that veteranStart counts, so a stack here would add 60
    // to those 50.
    if (row.itemType != ItemType::Etc && row.id != RAID_TICKET_ID) player.AddItem(row.id, veteranStackSize);
  }
  for (const RuneAttribute& row : tables.runeAttributes) player.AddRune(row.id);
  for (const StageAttribute& row : tables.stageAttributes) {
    const bool isMastered = (row.difficulty == Difficulty::Normal && row.stageNumber <= veteranNormalStages) ||
                            (row.difficulty == Difficulty::Hard && row.stageNumber <= veteranHardStages);
    if (isMastered) MarkMastered(player, row.id);
  }
}

}  // namespace

void AddBots(Realm& realm) {
  const std::vector<int> heroIDs = AllHeroIDs(realm.tables);
  for (int index = 0; index < CountOf(botNames); ++index) {
    // Multiplying before dividing keeps both ends exact: the first of the 20 bots gets 3, and the
    // last 3 + 19 * (MAX_ACCOUNT_LEVEL - 3) / 19, which is the maximum itself.
    const int level = lowestBotLevel + index * (MAX_ACCOUNT_LEVEL - lowestBotLevel) / (CountOf(botNames) - 1);
    std::vector<int> deck;
    deck.reserve(MAX_HERO_DEPLOY_COUNT);
    for (int slot = 0; slot < MAX_HERO_DEPLOY_COUNT; ++slot) {
      // Deals the heroes out in turn: a bot goes on where the one before stopped, and after the
      // last hero the list starts over.
      deck.push_back(heroIDs.at((index * MAX_HERO_DEPLOY_COUNT + slot) % heroIDs.size()));
    }

    Player& bot = realm.AddPlayer();
    bot.isBot = true;
    Begin(bot, {.level = level}, botNames[index]);
    FormDeck(bot, deck);
    EquipDeck(bot);
  }
}

// A bot's name never changes, so this looks in the store as it stands, without writing what the request has changed.
std::vector<Player*> FindBots(Realm& realm) {
  std::vector<Player*> bots;
  for (const char* name : botNames) {
    for (int64_t uid : realm.universe.store.IdsWhere(Account::kind, AccountField::nameSkeleton, NameSkeleton(name))) {
      Player* player = realm.FindPlayer(uid);
      // A skeleton can match more than one account, so a match must be a bot, and one found under
      // an earlier name is not listed again.
      if (player && player->isBot && std::ranges::find(bots, player) == bots.end()) bots.push_back(player);
    }
  }
  return bots;
}

// A new account has two heroes and the tutorial still ahead; the others start with three heroes
// and the tutorial done.
Player& AddAccount(Realm& realm, Profile profile) {
  Player& player = realm.AddPlayer();
  const std::string nickName = UnusedName(realm, player.UID());
  if (profile == Profile::New) {
    Begin(player, newStart, nickName);
    FormDeck(player, {leonID, ellinID});
    return player;
  }
  Begin(player, profile == Profile::Starter ? starterStart : veteranStart, nickName);
  FormDeck(player, {leonID, ellinID, sopeID});
  FinishTutorial(player);
  if (profile == Profile::Veteran) MakeVeteran(player);
  return player;
}

}  // namespace Sandbox
