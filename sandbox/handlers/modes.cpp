// Boss raids, mines and survival.
#include "wire/messages/modes.hpp"

#include "base/numbers.hpp"
#include "sandbox/handlers/features.hpp"
#include "sandbox/rivals.hpp"
#include "sandbox/routes.hpp"
#include "wire/messages/session.hpp"
#include "wire/messages/stages.hpp"

namespace Sandbox {
namespace {

// Raids.

RESULT_ENTER_BOSS_RAID EnterRaid(Player& player, const REQUEST_ENTER_BOSS_RAID& request) {
  player.realm.RequireFeature("EnableBossRaid");
  const RaidAttribute& raid = Require(player.tables.raidAttributeMap, request.BossRaidID, ErrorCode::NOT_HAVE_BOSS);
  // The run that this one replaces may open its raid again.
  const bool isTakenUp = player.BeginRun(Mode::Raid, raid.raidID, {.stamina = raid.needStamina});
  // BeginRun has to come before this check, as it may open the raid of the replaced run again. The
  // exchange uses up the open raid as it reads it, so one opening lets in one new run. A retake
  // stops at the first half and leaves openRaidID alone.
  Require(isTakenUp || std::exchange(player.openRaidID, 0) == request.BossRaidID, ErrorCode::NOT_HAVE_BOSS);
  player.RequireDeck(player.clientInfo.deployHeroUIDs, raid.entryCondition);
  // The client takes the cost off by itself, also from a run that was paid for already.
  const int staminaBefore = player.clientInfo.stamina + (isTakenUp ? raid.needStamina : 0);
  // With 50 stamina and a cost of 10, a new run answers 50 and leaves 40 stored. A retake finds
  // 40, answers 40 + 10 = 50 and takes nothing. The sum above must therefore be made before this
  // line spends.
  if (!isTakenUp) player.SpendStamina(raid.needStamina);
  return {.BossRaidID = raid.raidID,
          .LastStaminaChargeTime = player.clientInfo.refreshStaminaTime,
          .Stamina = staminaBefore};
}

RESULT_END_RAID_GAME RewardRaid(Player& player, const RaidAttribute& raid) {
  BossRaidInfo& record = player.bossRaids[raid.raidID];
  // The right side is built from the old count before it is assigned, and record refers into the
  // map, so the stored entry goes up by one.
  record = {raid.raidID, record.PlayCount + 1};
  const ItemGain drop = player.AddItemOfGroup(raid.rewardItemGroupID);
  player.AddGold(raid.rewardGold);
  player.AddAccountExp(raid.rewardAccountExp);
  // AddBattleExp and AddRandomRune run while the answer is being filled, in the order of its
  // fields. The item is reported both as the whole stack held and as the part gained now.
  return {.ClearBossRaidInfo = record,
          .isClear = true,
          .accountGetExp = raid.rewardAccountExp,
          .getGold = raid.rewardGold,
          .heroGetExp = player.AddBattleExp(player.clientInfo.deployHeroUIDs, raid.rewardHeroExp),
          .finalRewardItemInfo = drop.held,
          .thisTimeRewardItemInfo = drop.gained,
          .finalRewardRuneInfo = player.AddRandomRune()};
}

RESULT_END_RAID_GAME EndRaid(Player& player, const REQUEST_END_RAID_GAME& request) {
  // The raid comes from the run that EndRun closes, so the reward depends on what was entered and
  // not on the request.
  const RaidAttribute& raid = player.tables.RaidAttributeMap(player.EndRun(Mode::Raid));
  auto answer = request.isWin ? RewardRaid(player, raid) : RESULT_END_RAID_GAME();
  if (answer.isClear) player.CountQuest(QuestActionType::RaidClear, raid.raidID);
  // Filled in after the reward, so a win shows the raised level and exp, and a loss gets them too.
  answer.accountLevel = player.clientInfo.accountLevel;
  answer.accountExp = player.clientInfo.accountExp;
  return answer;
}

// Mines.

struct MineRun {
  static constexpr char kind[] = "mine-run";
  // Drawn by EnterMine and read again by EndMine, which pays out no more than this list holds.
  WireList<Mineral> minerals;
  WIRE_FIELDS(minerals)
};

const MineAttribute& MineRow(const Player& player, int mineID) {
  return Require(player.tables.mineAttributeMap, mineID, ErrorCode::NOT_EXSIST_STAGE);
}

// A mine opens through the stage just before its openStageNumber, on normal difficulty: with 11,
// clearing stage 10 is needed. If no row fits, the mine stays closed.
bool IsReached(const Player& player, const MineAttribute& mine) {
  return std::ranges::any_of(player.tables.stageAttributes, [&](const StageAttribute& row) {
    return row.stageType == StageType::Stage && row.difficulty == Difficulty::Normal &&
           row.stageNumber == mine.openStageNumber - 1 && player.HasCleared(row.id);
  });
}

Mineral RollMineral(Realm& realm, const MineAttribute& mine) {
  // The awake stone gets what the other four ratios leave of 1: with 0.5, 0.2, 0.1 and 0.1 it gets
  // 0.1. If they add up to more than 1, or rounding takes the rest below 0, the max below keeps
  // the weight from going negative.
  const float awakeStoneRatio = 1 - mine.noneRatio - mine.enchantStoneRatio - mine.mineralRatio - mine.crystalRatio;
  // In the order of MineralDropItemType.
  const std::array ratios{mine.noneRatio, mine.enchantStoneRatio, mine.mineralRatio, mine.crystalRatio,
                          std::max(awakeStoneRatio, 0.0f)};
  // The kind of stone is drawn apart from what it drops. The same number indexes the HP and
  // defense lists and is cast to MineralType, so all three must keep the same order.
  const int stone = realm.Random(MineAttribute::stoneKinds);
  return {.type = static_cast<MineralType>(stone),
          .dropItem = static_cast<MineralDropItemType>(realm.PickWeighted(ratios)),
          .maxHp = mine.stoneHps[stone],
          .defense = mine.stoneDefenses[stone]};
}

RESULT_ENTER_MINE EnterMine(Player& player, const REQUEST_ENTER_MINE& request) {
  const MineAttribute& mine = MineRow(player, request.enterStageID);
  Require(IsReached(player, mine), ErrorCode::ACCOUNT_RESTRICTED_CONTENT);
  player.RequireDeck(player.clientInfo.deployHeroUIDs, EntryCondition::OnlyWarrior);
  // A retake meets the deposits that its entry drew.
  WireList<Mineral>& minerals = player.State<MineRun>().minerals;
  // True means a run is being retaken: it is not counted or charged again and keeps its minerals.
  // Only a new entry goes through this block.
  if (!player.BeginRun(Mode::Mine, mine.id, {.stamina = mine.useStamina, .plays = 1})) {
    MineInfo& record = player.mines[mine.id];
    record = {mine.id, record.result, record.todayPlayCount + 1, player.realm.now};
    // The count already includes this entry, hence the <=: with a maximum of 3, the third entry
    // passes and the fourth is refused. A maximum below 1 means no limit.
    Require(mine.maxPlayCount < 1 || record.todayPlayCount <= mine.maxPlayCount, ErrorCode::NOT_ENOUGH_CHANGE);
    player.SpendStamina(mine.useStamina);
    // Without this the loop would find the deposits of the last run and draw too few new ones, or
    // none.
    minerals.clear();
    while (CountOf(minerals) < mine.mineralStoneCount) minerals.push_back(RollMineral(player.realm, mine));
  }
  const MineInfo& record = player.mines[mine.id];
  return {.enterStageID = mine.id,
          .RefreshStaminaTime = player.clientInfo.refreshStaminaTime,
          .Stamina = player.clientInfo.stamina,
          .mineInfo = record,
          .mineralList = minerals};
}

// What was picked up is kept even when the time ran out, but never more than the mine held.
RESULT_MINE_END EndMine(Player& player, const REQUEST_MINE_END& request) {
  // Closes the run and compares its mine with the request, so an answer for another mine is
  // refused before anything is paid.
  Require(player.EndRun(Mode::Mine) == request.stageID, ErrorCode::NO_PLAYING_CONTENTS);
  // Limits the client's claim to the number of deposits of that kind: 7 claimed of 4 gives 4, and
  // a negative claim gives 0. It reads MineRun after EndRun, so that state has to outlive the run.
  const auto haul = [&](MineralDropItemType kind, int claimed) {
    const auto held = std::ranges::count(player.State<MineRun>().minerals, kind, &Mineral::dropItem);
    return std::clamp(claimed, 0, static_cast<int>(held));
  };
  const ItemGain ore = player.AddItem(MINERAL_STONE_ID, haul(MineralDropItemType::Mineral, request.getMineral));
  const ItemGain enchantStones =
      player.AddItem(ENCHANT_STONE_ID, haul(MineralDropItemType::EnchantStone, request.getEnchantStone));
  const ItemGain awakeStones =
      player.AddItem(AWAKE_PIECE_ID, haul(MineralDropItemType::AwakeStone, request.getAwakeStone));
  const int crystals = haul(MineralDropItemType::Crystal, request.getCrystal);
  // The gold for clearing depends on success, unlike the haul.
  const int gold = request.isSuccess ? MineRow(player, request.stageID).clearGold : 0;
  player.AddCrystal(crystals);
  player.AddGold(gold);
  // Must come before the answer is built, which copies this record.
  if (request.isSuccess) player.mines[request.stageID].result = 1;

  return {.getGold = gold,
          .mineInfo = player.mines[request.stageID],
          .getCrystal = crystals,
          .finalCrystal = player.clientInfo.crystal,
          .getMineralInfo = ore.gained,
          .finalMineralInfo = ore.held,
          .getEnchantStoneInfo = enchantStones.gained,
          .finalEnchantStoneInfo = enchantStones.held,
          .getAwakeStoneInfo = awakeStones.gained,
          .finalAwakeStoneInfo = awakeStones.held};
}

// Survival.

constexpr int survivalRivals = 3;
constexpr int survivalMonsterSet = 1001;
constexpr double soulStoneChance = 0.5;
// For each level of the hero.
constexpr int survivalGold = 200;
constexpr int survivalAccountExp = 5;
constexpr int survivalHeroExp = 20;

// What the end of a run is judged by, whichever hero or stones the client names. What the client
// has to be shown again is kept apart in SurvivalDraw.
struct SurvivalRun {
  static constexpr char kind[] = "survival-run";
  int64_t heroUID = 0;
  WireList<int32_t> soulStoneHeroIDs;  // of the rivals that drop one
  // Set by ContinueSurvival and cleared by each entry, retakes included, so one continue can be
  // bought per entry.
  bool hasContinued = false;
  WIRE_FIELDS(heroUID, soulStoneHeroIDs, hasContinued)
};

// The rivals and soul stones that a run's entry drew, as its answer showed them, which a retake meets again.
struct SurvivalDraw {
  static constexpr char kind[] = "survival-draw";
  WireMap<int64_t, WireText> userNameMap;
  WireMap<int64_t, HeroInfo> heroInfoMap;
  WireMap<int64_t, ItemInfo> itemInfoMap;
  WireMap<int64_t, AwakeInfo> awakeInfoMap;
  WireMap<int64_t, RuneInfo> runeInfoMap;
  WireList<int64_t> getableHeroUIDList;
  WIRE_FIELDS(userNameMap, heroInfoMap, itemInfoMap, awakeInfoMap, runeInfoMap, getableHeroUIDList)
};

// Returns what the client is shown and, on the side, appends the droppable stones to the run,
// whose list must be empty beforehand.
SurvivalDraw DrawSurvival(Player& player, SurvivalRun& run) {
  SurvivalDraw draw;
  for (Player* rival : DrawRivals(player, survivalRivals)) {
    const auto& deck = rival->clientInfo.deployHeroUIDs;
    // The first deck entry that the rival still holds becomes the leader, so empty or outdated
    // places are passed over. A rival with none is left out, and fewer than survivalRivals may
    // appear.
    const auto leader = std::ranges::find_if(deck, [&](int64_t uid) { return rival->heroes.contains(uid); });
    if (leader == deck.end()) continue;
    Field(*rival, *leader, draw);
    draw.userNameMap[*leader] = rival->clientInfo.nickName;
    // A rival that drops nothing stays in the draw; only the two entries below are left out.
    if (!player.realm.Chance(soulStoneChance)) continue;
    // One drop is noted in two forms: the hero's UID for the client, and the hero's ID for
    // checking the claim in GiveSoulStones.
    draw.getableHeroUIDList.push_back(*leader);
    run.soulStoneHeroIDs.push_back(rival->Hero(*leader).iD);
  }
  return draw;
}

// The hero may differ on a retake; the rivals and their soul stones do not, and a continue never had can be bought.
RESULT_ENTER_SURVIVAL EnterSurvival(Player& player, const REQUEST_ENTER_SURVIVAL& request) {
  const int64_t heroUID = player.Hero(request.enterHeroUID).uID;
  const int cost = player.realm.Config("SurvivalNeedStamina");
  // Passed to BeginRun because a retake has to show the old rivals again, which needs a stored
  // draw.
  const bool isDrawKept = player.realm.Has<SurvivalDraw>(player.UID());
  SurvivalRun& run = player.State<SurvivalRun>();
  if (player.BeginRun(Mode::Survival, survivalMonsterSet, {.stamina = cost}, isDrawKept)) {
    // Only the hero and the continue are reset. The list of soul stones stays, as it belongs to
    // the draw that is shown again.
    run.heroUID = heroUID;
    run.hasContinued = false;
  } else {
    player.SpendStamina(cost);
    // Replaces the whole state, which empties soulStoneHeroIDs. This has to happen before
    // DrawSurvival appends to it, or stones from an earlier run could still be claimed.
    run = {.heroUID = heroUID};
    player.State<SurvivalDraw>() = DrawSurvival(player, run);
  }
  const SurvivalDraw& draw = player.State<SurvivalDraw>();
  return {.enterHeroUID = run.heroUID,
          .monsterSetID = survivalMonsterSet,
          .remainStamina = player.clientInfo.stamina,
          .userNameMap = draw.userNameMap,
          .heroInfoMap = draw.heroInfoMap,
          .itemInfoMap = draw.itemInfoMap,
          .awakeInfoMap = draw.awakeInfoMap,
          .runeInfoMap = draw.runeInfoMap,
          .getableHeroUIDList = draw.getableHeroUIDList};
}

RESULT_CONTINUE_SURVIVAL ContinueSurvival(Player& player, const REQUEST_CONTINUE_SURVIVAL&) {
  Require(player.runMode == Mode::Survival, ErrorCode::NO_PLAYING_CONTENTS);
  // Tests the old mark and sets the new one in a single step: the first continue passes, a second
  // one in the same entry is refused.
  Require(!std::exchange(player.State<SurvivalRun>().hasContinued, true), ErrorCode::NOT_ENOUGH_CHANGE);
  player.PayWithinRun(player.realm.Config("SurvivalContinueCrystal"));
  return {.remainCrystal = player.clientInfo.crystal};
}

// The client divides the purse by the same rule.
int ShareOfPurse(int rank, int purse) {
  constexpr std::array divisors{1, 2, 4};
  // Rank 1 gets the whole purse, 2 a half, 3 a quarter and any other number, also 0 or below, a
  // tenth. A purse of 1,000 gives 1,000, 500, 250 or 100; integer division drops the remainder.
  return purse / (rank >= 1 && rank <= CountOf(divisors) ? divisors[rank - 1] : 10);
}

// The offers are taken by value, so crossing them off here leaves the run's own list unchanged.
WireList<ItemInfo> GiveSoulStones(Player& player, std::vector<int32_t> offeredHeroIDs,
                                  std::span<const int32_t> claimed) {
  WireList<ItemInfo> stacks = wireEmpty;
  for (int itemID : claimed) {
    const ItemAttribute& stone = player.tables.ItemAttributeMap(itemID);
    // Claims are item IDs while offers are hero IDs; the first value of the stone's row links the
    // two. A claim that is no soul stone or was not offered is skipped without failing the
    // request.
    const auto offer = std::ranges::find(offeredHeroIDs, Truncate(stone.values[0]));
    if (stone.itemType != ItemType::SoulStone || offer == offeredHeroIDs.end()) continue;
    // Each offer pays once: with heroes 7 and 9 on offer, two claims for 7 give one stone. If two
    // rivals offered 7, both claims would pass.
    offeredHeroIDs.erase(offer);
    stacks.push_back(player.AddItem(stone.id, 1).held);
  }
  return stacks;
}

// A run that a continue had brought back and that is won had its continue, also one given back as never had.
RESULT_END_SURVIVAL EndSurvival(Player& player, const REQUEST_END_SURVIVAL& request) {
  // A lost run never reaches PayForRunPurchase. A win for which that call returns false is
  // answered as a loss and brings no rewards.
  const bool isWin = request.isWin && player.PayForRunPurchase();
  player.EndRun(Mode::Survival);
  const SurvivalRun& run = player.State<SurvivalRun>();
  RESULT_END_SURVIVAL answer{.isWin = isWin, .enterHeroUID = run.heroUID, .rank = request.rank};
  if (isWin) {
    // Copied before AddBattleExp can raise it, so all rewards follow the level the hero fought at.
    // Level 10 gives a purse of 2,000, 50 account exp and 200 hero exp.
    const int level = player.Hero(run.heroUID).lv;
    answer.rewardGold = survivalGold * level;
    answer.accountGetExp = survivalAccountExp * level;
    answer.heroGetExp = player.AddBattleExp(std::array{run.heroUID}, survivalHeroExp * level);
    answer.finalRewardItemList = GiveSoulStones(player, run.soulStoneHeroIDs, request.getSoulList);
    // The answer carries the full purse, but only the share is added: at rank 2, a purse of 2,000
    // adds 1,000. Sending the share instead would make the client divide it a second time.
    player.AddGold(ShareOfPurse(request.rank, answer.rewardGold));
    player.AddAccountExp(answer.accountGetExp);
  }
  // Read after the rewards, so these show the new totals on a win and the unchanged ones on a
  // loss.
  answer.accountLevel = player.clientInfo.accountLevel;
  answer.accountExp = player.clientInfo.accountExp;
  answer.remainGold = player.clientInfo.gold;
  return answer;
}

void OfferOpenRaid(Player& player, RESPONSE_ACCOUNT_LOGIN& answer) {
  // A raid that is already open goes first, and UnheardRaid is asked only if there is none. If
  // both give 0, the sign-in answer gets no raid entry.
  const int raidID = player.openRaidID != 0 ? player.openRaidID : player.UnheardRaid();
  if (raidID != 0) answer.BossRaid[openBossRaidKey] = {.BossRaidID = raidID};
}

}  // namespace

void AddModeRoutes(Routes& routes) {
  routes.Add(EnterRaid);
  // The handlers that close a run with EndRun are registered through AddEnd, the others through
  // Add. A new mode has to keep to that split.
  routes.AddEnd(EndRaid);
  routes.Add(EnterMine);
  routes.AddEnd(EndMine);
  routes.Add(EnterSurvival);
  routes.Add(ContinueSurvival);
  routes.AddEnd(EndSurvival);
  routes.onSignIn.push_back(OfferOpenRaid);
}

}  // namespace Sandbox
