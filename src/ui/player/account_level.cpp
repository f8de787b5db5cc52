/*
 * Raises the account level as experience comes in and books rewards that are plain amounts.
 * `GetReward_NoItem` hands experience to `AddAccountExp`, which climbs one level at a time; a step
 * can refill stamina, counts as a quest action and, in the main scene, opens the summary of
 * `AccountLvUp`. Player state is changed in place in `ServerMessage`, and the level rows come from
 * `GlobalData`, so both must exist first.
 */
#include "ui/player/account_level.hpp"

#include "base/numbers.hpp"
#include "content/global_propertie.hpp"
#include "content/platform/store_pages.hpp"
#include "content/tables/global_data.hpp"
#include "net/server_message.hpp"
#include "ui/colors.hpp"
#include "ui/dialogs/confirm_box.hpp"
#include "ui/global_method.hpp"
#include "ui/player/game_day.hpp"
#include "ui/player/quests.hpp"
#include "ui/player/wallet.hpp"
#include "ui/text/localization.hpp"

namespace GlobalMethod {
namespace {

using namespace Definition;

constexpr const char* highlight = DataType::colorYellowCode;
constexpr int defaultArenaLevel = 5;
constexpr int defaultEliteArenaLevel = 10;

const AccountLevelAttribute& LevelRow(int level) { return GlobalData::instance->AccountLevelAttributeMap(level); }

// The sum is made in `double`, which holds the sum of two ints exactly, because overflow in int
// addition is undefined. 2147483647 + 1 is 2147483648.0 before `Truncate` turns it back into an
// int.
int SaturatedSum(int a, int b) { return Truncate(static_cast<double>(a) + b); }

// A line for each mode and quest that opens at this level.
std::string Unlocks(int level) {
  const GlobalData& data = *GlobalData::instance;
  std::string lines;
  const auto addQuest = [&](const std::string& titleTerm) {
    lines += Localization("Code/GlobalMethod_QuestOpen", highlight, Localization(titleTerm)) + "\n";
  };

  // Equality rather than `>=` announces a mode once: with a limit of 5, the step from 4 to 5 lists
  // it and the step from 5 to 6 does not.
  if (level == data.ConfigAttributeMapToInt("LimitLevelArena", defaultArenaLevel)) {
    lines += Localization("Code/GlobalMethod_ArenaOpen", highlight) + "\n";
  }
  if (level == data.ConfigAttributeMapToInt("LimitLevelEliteArena", defaultEliteArenaLevel)) {
    lines += Localization("Code/GlobalMethod_EliteArenaOpen", highlight) + "\n";
  }
  for (const QuestAttribute& quest : data.dayQuestAttributes) {
    if (quest.limitAccountLevel == level) addQuest(Format("Quest/DayTitle{0}", quest.id));
  }
  for (const QuestAttribute& quest : data.achievementsAttributes) {
    // Only achievements without a predecessor are listed, since the others also wait for the quest
    // before them.
    if (quest.limitAccountLevel == level && quest.prevQuestID == 0)
      addQuest(Format("Quest/AchievementTitle{0}", quest.id));
  }
  return lines;
}

}  // namespace

void AddAccountExp(int addExp) {
  MsgStruct::ClientInfo& client = ServerMessage::instance->clientInfo;
  // At the top level further experience is dropped, not stored.
  if (client.accountLevel >= MAX_ACCOUNT_LEVEL) return;
  client.accountExp = SaturatedSum(client.accountExp, addExp);

  // One grant climbs at most the height of the ladder: from a level far below it, which only a server names, the
  // climb would go on for ever.
  for (int climbed = 0; climbed < MAX_ACCOUNT_LEVEL && client.accountLevel < MAX_ACCOUNT_LEVEL &&
                        client.accountExp >= LevelRow(client.accountLevel).exp;
       ++climbed) {
    // The old level is kept because its row holds the price of this step. If two rows ask 100 and
    // 150, 260 experience pays 100, then 150, and leaves 10 two levels higher.
    const int left = client.accountLevel++;
    client.accountExp = client.accountLevel == MAX_ACCOUNT_LEVEL ? 0 : client.accountExp - LevelRow(left).exp;
    const int maxStamina = LevelRow(client.accountLevel).maxStamina;
    // Stamina is only ever raised here: with a new maximum of 50, 30 becomes 50, while 80 stays
    // 80.
    if (Stamina() < maxStamina) SetStamina(maxStamina);
    QuestUpdate(QuestActionType::AccountLevelUp, client.accountLevel, 0, 1);
    // Elsewhere the level still rises, but without the dialog.
    if (GlobalPropertie::CurrentMode() == Mode::MainScene) AccountLvUp(left);
  }
}

void AccountLvUp(int beforeAccountLv) {
  const int level = beforeAccountLv + 1;
  const AccountLevelAttribute& before = LevelRow(beforeAccountLv);
  const AccountLevelAttribute& after = LevelRow(level);
  const std::string summary =
      Unlocks(level) + Localization("Code/GlobalMethod_TeamLevelUp", beforeAccountLv, level, highlight) + "\n" +
      Localization("Code/GlobalMethod_HeroLevelLimitUp", before.maxHeroLevel, after.maxHeroLevel, highlight) + "\n" +
      Localization("Code/GlobalMethod_MaxStaminaUp", before.maxStamina, after.maxStamina, highlight);
  // The level is captured by value, because the callback can run after this function has returned.
  ConfirmBox::Notify(summary, [level] { instance->Start(RateGameCo(level)); });
}

bool IsExpBoost() {
  // Without a card the look-up gives an empty record, whose date becomes the zero date and so lies
  // before now.
  const auto card = ValueOr(ServerMessage::instance->seasonCardInfoMap, EXP_BOOST_7DAYS_QUEST_ID);
  return SystemTimeToDateTime(card.endDate) > GetNowTime();
}

void GetReward_NoItem(RewardType rewardType, int rewardCount) {
  switch (rewardType) {
    case RewardType::Gold: return SetGold(SaturatedSum(Gold(), rewardCount));
    case RewardType::Crystal: return SetCrystal(SaturatedSum(Crystal(), rewardCount));
    case RewardType::Stamina: return SetStamina(SaturatedSum(Stamina(), rewardCount));
    case RewardType::AccountExp: return AddAccountExp(rewardCount);
    // Any other reward type changes nothing and is not reported.
    default: return;
  }
}

}  // namespace GlobalMethod
