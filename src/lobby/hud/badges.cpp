// The marks on the lobby's buttons that say where something waits for the player.
#include "content/tables/global_data.hpp"
#include "lobby/hud/menu_buttons.hpp"
#include "net/server_message.hpp"
#include "ui/player/look_ups.hpp"

namespace {

constexpr Vec3 badgePosition{10, 24, 0};

// The badge is recognised by its child name, so no flag is kept and repeated calls are harmless: a
// badge already there is not doubled, and hiding a missing one does nothing.
void ShowBadge(Node& button, const Template& look, const std::string& name, bool isShow) {
  const Ref<Node> present = button.Find(name);
  if (present && !isShow) present->Destroy();
  if (present || !isShow) return;

  const Ref<Node> badge = Instantiate(look, button);
  // Without this name the next call would not find the badge, and would add a second one or fail
  // to remove it.
  badge->name = name;
  badge->SetLocalPosition(badgePosition);
}

bool IsClaimable(const MsgStruct::QuestInfo& quest, const QuestAttribute& row) {
  // With a target of 10, a quest at 10 or more counts until its reward is taken and IsReward is no
  // longer 0.
  return quest.IsReward == 0 && quest.TargetValue >= row.targetValue;
}

}  // namespace

void MainSceneUI::ShowNewIcon(Node& btnTr, bool isShow) const { ShowBadge(btnTr, newIcon, "NewIcon", isShow); }

// The two badges have different names, so one button can carry both independently.
void MainSceneUI::ShowToDoIcon(Node& btnTr, bool isShow) const { ShowBadge(btnTr, toDoIcon, "ToDoIcon", isShow); }

void MainSceneUI::RefreshNewIcon() {
  // The quest checks look up table rows, so nothing is refreshed until the tables exist.
  if (!GlobalData::instance) return;
  ShowNewIcon(*btnMail, IsNewMail());
  ShowNewIcon(BtnMenuQuest::instance->node(), IsNewAchiveQuest() || IsNewDayQuest());
  ShowNewIcon(*btnHunt, GlobalMethod::IsNewStage());
  ShowNewIcon(*btnBattle, IsNewBattle());
}

void MainSceneUI::RefreshTodoIcon() {
  if (GlobalData::instance) ShowToDoIcon(BtnMenuShop::instance->node(), HaveSoulBoxKey());
}

bool MainSceneUI::IsNewMail() {
  // A mail keeps the badge up until it is marked deleted.
  return std::ranges::any_of(ServerMessage::instance->mailInfoMap,
                             [](const auto& mail) { return mail.second.isDelete == 0; });
}

bool MainSceneUI::IsNewAchiveQuest() {
  return std::ranges::any_of(ServerMessage::instance->achievementMap, [](const auto& quest) {
    // The row is found by the quest's own QuestID here, whereas the daily quests use the map's
    // key.
    return IsClaimable(quest.second, GlobalData::instance->AchievementsAttributesMap(quest.second.QuestID));
  });
}

bool MainSceneUI::IsNewDayQuest() {
  return std::ranges::any_of(ServerMessage::instance->dayQuestMap, [](const auto& quest) {
    return IsClaimable(quest.second, GlobalData::instance->DayQuestAttributeMap(quest.first));
  });
}

bool MainSceneUI::IsNewBattle() {
  return GlobalMethod::IsNewArena() || GlobalMethod::IsNewEliteArena() ||
         ServerMessage::instance->guildWarInfo.availableReward;
}

bool MainSceneUI::HaveSoulBoxKey() {
  return std::ranges::any_of(ServerMessage::instance->itemInfoMap, [](const auto& owned) {
    const MsgStruct::ItemInfo& item = owned.second;
    // Empty entries and used-up stacks are ruled out first, so the table is not asked for item 0.
    return item.iD != 0 && item.count != 0 &&
           GlobalData::instance->ItemAttributeMap(item.iD).itemType == Definition::ItemType::key;
  });
}
