// One row of the quest window.
#include "content/tables/global_data.hpp"
#include "engine/ui/image.hpp"
#include "lobby/quests/quest_sweep.hpp"
#include "lobby/quests/quest_window.hpp"
#include "net/requests/quests.hpp"
#include "net/server_message.hpp"
#include "ui/player/game_day.hpp"
#include "ui/player/look_ups.hpp"
#include "ui/player/quests.hpp"
#include "ui/text/localization.hpp"
#include "ui/widgets/icons.hpp"
#include "ui/widgets/item_tool_tip.hpp"
#include "ui/widgets/looks.hpp"

using Definition::QuestActionType;
using Definition::RewardType;
using GlobalMethod::ButtonType;

namespace {

// The hours as the device's clock shows them.
std::string FreeStaminaText(FreeStaminaHours hours) {
  // The start is converted before its hour is taken, and the end is counted from the converted
  // start, so both wrap at midnight. On a device nine hours ahead, a start of 18 reads as 3.
  const DateTime start = GlobalMethod::ToLocalTime(GlobalMethod::GetNowTime().Date().AddHours(hours.first));
  return Localization("Quest/DayFreeStamina", start.Hour(), start.AddHours(FreeStaminaHours::length).Hour());
}

}  // namespace

// The parameter hides the member of the same name. The member is the row's own copy, so changing
// it leaves the caller's record alone.
void QuestItemBox::Init(const MsgStruct::QuestInfo& questInfo, const QuestAttribute& questAttribute,
                        Definition::QuestType type) {
  questType = type;
  quest = &questAttribute;
  const auto hours = FreeStaminaHours::Of(quest->actionType);
  this->questInfo = questInfo;
  // Outside its hours a free stamina quest counts as not done, even if the record says otherwise.
  // This must precede the reading of the progress below.
  if (hours && !hours->IsOpen()) this->questInfo.TargetValue = 0;
  const int progress = this->questInfo.TargetValue;
  // False means that the row has nothing to show, so it hides before any text is set.
  if (!ShowState(progress, questInfo.IsReward == 1)) return node().Hide();

  Title->SetText(Localization(Format("Quest/{0}Title{1}", EnumName(type), quest->id)));
  Contents->SetText(hours ? FreeStaminaText(*hours)
                          : Localization(Format("Quest/{0}Contents{1}", EnumName(type), quest->id)));
  // A quest with a target of 1 shows no count; 3 of 5 reads (3 / 5).
  Count->SetText(quest->targetValue == 1 ? "" : Format("({0} / {1})", progress, quest->targetValue));
  ShowRewards();
}

// The order of the cases matters. A collected reward wins over reached progress, and only quests
// short of their target get as far as the hold text or the shortcut.
bool QuestItemBox::ShowState(int progress, bool isRewarded) {
  TextHold->Hide();
  onPress = nullptr;
  if (isRewarded) {
    ShowCompleted();
  } else if (progress >= quest->targetValue) {
    QuestButtonText->SetText(Localization("Basic/Get"));
    GlobalMethod::ChangeButton(*QuestButton, ButtonType::Orange);
    onPress = &QuestItemBox::OnMessageGetReward;
    // Rows with a reward to collect move ahead of their siblings.
    node().MoveToFirst();
  } else if (quest->actionType == QuestActionType::RaidCard) {
    return false;
  } else if (FreeStaminaHours::Of(quest->actionType)) {
    QuestButton->Hide();
    TextHold->Show();
  } else {
    QuestButtonText->SetText(Localization("Basic/Shortcut"));
    GlobalMethod::ChangeButton(*QuestButton, ButtonType::Green);
    onPress = &QuestItemBox::OnMessageShortcuts;
  }
  return true;
}

// Also clears the press handler, so a second press cannot ask for the reward again.
void QuestItemBox::ShowCompleted() {
  QuestButtonText->SetText(Localization("Basic/Complete"));
  GlobalMethod::ChangeButton(*QuestButton, ButtonType::Disable);
  onPress = nullptr;
}

// The first reward fills the template box itself, and the others fill copies placed beside it. The
// box may be hidden when it is copied, which is why SetRewardIcon shows each box it fills.
void QuestItemBox::ShowRewards() {
  const auto addIcon = [this](RewardType rewardType, int rewardID, int rewardCount) {
    if (rewardType != RewardType::None)
      SetRewardIcon(*rewardIconBox->Copy(rewardIconBox->parent()), rewardType, rewardID, rewardCount);
  };
  rewardIconBox->Hide();
  if (quest->reward1_Type != RewardType::None)
    SetRewardIcon(*rewardIconBox, quest->reward1_Type, quest->reward1_ID, quest->reward1_Count);
  addIcon(quest->reward2_Type, quest->reward2_ID, quest->reward2_Count);
  addIcon(quest->reward3_Type, quest->reward3_ID, quest->reward3_Count);
}

void QuestItemBox::SetRewardIcon(Node& box, RewardType rewardType, int rewardID, int rewardCount) {
  box.Show();
  ui->Hide();  // until the row is found to be in view
  // Only item rewards carry their own id; other types are mapped to an item that stands for them
  // in the icon and the tooltip.
  const int id = rewardType == RewardType::Item ? rewardID : GlobalMethod::ItemIdByRewardType(rewardType);
  box.Get<Image>()->SetSprite(GlobalMethod::SpriteByItemType(rewardType, id, false));

  const VIPAttribute* vip = GlobalData::instance->VIPAttributeMap(ServerMessage::instance->vipInfo.lv);
  // A raid card's count comes from the row of the player's VIP level, not from the quest. Without
  // such a row the quest's count is used, which stays blank below 2.
  const bool followsVip = vip && quest->actionType == QuestActionType::RaidCard;
  box.Find<Label>("Count")->SetText(followsVip        ? Format("{0:n0}", vip->raidTicket)
                                    : rewardCount < 2 ? ""
                                                      : Format("{0:n0}", rewardCount));
  box.GetOrAdd<ItemToolTip>()->SetItemInfo(GlobalData::instance->ItemAttributeMap(id));
}

void QuestItemBox::MessagePress() {
  if (onPress) (this->*onPress)();
}

void QuestItemBox::OnMessageGetReward() {
  // The button changes before the request goes out and does not wait for the answer.
  ShowCompleted();
  ServerMessage::RequestQuestGetReward(questType, quest->id);
}

void QuestItemBox::OnMessageShortcuts() { GlobalMethod::QuestShortcuts(*quest); }
