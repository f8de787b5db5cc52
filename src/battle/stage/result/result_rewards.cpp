// Showing what a run has earned, and writing it into the player state.
#include "base/numbers.hpp"
#include "battle/stage/result/stage_result.hpp"
#include "battle/stage/result/stage_result_hero_icon.hpp"
#include "battle/stage/state/stage_propertie.hpp"
#include "content/bundles/asset_bundle_loader.hpp"
#include "content/global_propertie.hpp"
#include "content/tables/global_data.hpp"
#include "engine/time/tween.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/mask.hpp"
#include "engine/ui/rect.hpp"
#include "net/requests/chat.hpp"
#include "net/server_message.hpp"
#include "ui/player/account_level.hpp"
#include "ui/player/quests.hpp"
#include "ui/player/wallet.hpp"
#include "ui/text/localization.hpp"
#include "ui/text/vocabulary.hpp"
#include "ui/widgets/item_tool_tip.hpp"

namespace {

constexpr int countUpFrames = 20;

// What item and rune entries have in common. The defaults suit a rune, which has no count,
// first-clear mark or outline.
struct EntryLook {
  std::string iconName;
  std::string backgroundName;
  std::string count;
  bool isFirstClearReward = false;
  bool isSoulStone = false;
};

// Returns the tool tip of the entry's icon.
ItemToolTip& Dress(Node& entry, const EntryLook& look) {
  const Ref<Image> icon = entry.Find<Image>("Mask/Icon");
  icon->SetSprite(AssetBundleLoader::LoadSprite(look.iconName));
  entry.Find<Image>("Mask/GradeBg")->SetSprite({look.backgroundName});
  entry.Find<Label>("CountText")->SetText(look.count);
  entry.Find("FirstReward")->SetShown(look.isFirstClearReward);
  entry.Find("LifeStoneOutLine")->SetShown(look.isSoulStone);
  // The mask clips only soul stones; other icons are drawn whole.
  entry.Find<Mask>("Mask")->SetEnabled(look.isSoulStone);

  // Each entry starts a fifth too large and shrinks into place.
  entry.SetLocalScale(1.2f);
  Tween::Scale(entry, Vec3(1), 0.24f).Eased(Ease::InExpo);
  // The caller fills the tool tip, since only it knows whether the entry is an item or a rune.
  return *icon->node().GetOrAdd<ItemToolTip>();
}

std::string ExperienceText(int accountGetExp) {
  const std::string label = Localization("Basic/획득경험치");
  if (!GlobalMethod::IsExpBoost()) return Format("<color=#85d941>{0}</color> {1}", label, accountGetExp);
  // The amount already includes the boost, which is half of it: 100 reads as 50 + 50. Adding a
  // bonus on top would show too much.
  return Format("<color=#85d941>{0}</color> {1}<color=#30EE17FF> + {1}({2})</color>", label, accountGetExp / 2,
                Localization("Basic/ExpBoost"));
}

}  // namespace

// Expects rewards, isSuccess and playTime to be set, and for survival addInfoText too. It serves
// defeats as well as victories, which differ in the banner, the reason and the layout.
void StageResult::OpenWindow() {
  ServerMessage::chatLinePosted.Raise(Localization(isSuccess ? "Message/YouWin" : "Message/YouLose"),
                                      Definition::ChatType::System);
  victoryImage->SetShown(isSuccess);
  defeatGroup->SetShown(!isSuccess);
  defeatReason->SetText(reasonFail->text());
  ArrangeWindow();
  successWindow->Show();

  ShowPlayTime();
  ShowGains();
  StoreRewards();
  ChatToGetItems();
}

// Raids, mines and the day's dungeon have neither goals nor a ranking, which leaves the whole width to the heroes.
void StageResult::ArrangeWindow() {
  // Goals need a stage run, a known stage and at least one goal type other than None. A stage
  // whose types are all None is laid out like a raid.
  const bool hasGoals = GlobalPropertie::CurrentMode() == Definition::Mode::Stage && stageAttribute &&
                        std::ranges::any_of(stageAttribute->stageQuestTypes,
                                            [](auto type) { return type != Definition::StageQuestType::None; });
  stageQuestGroup->SetShown(isSuccess && hasGoals);
  victoryImage->Find("Trophy")->SetShown(!hasGoals);
  // The heroes keep their usual place after a defeat, beside goals and beside a ranking.
  if (!isSuccess || hasGoals || !addInfoText->text().empty()) return;

  Rect& heroes = *heroIcon->parent()->Get<Rect>();
  heroes.SetAnchor(Anchor::Top);
  // Centres the row sideways and keeps its height.
  heroes.SetAnchoredPosition({0, heroes.anchoredPosition().y});
}

void StageResult::ShowPlayTime() {
  // The clock may have run past the limit, so it is capped first. A play time of 125.8 seconds
  // then shows as 2 minutes and 5 seconds.
  playTime = std::min(playTime, StagePropertie::instance->maxPlayTime);
  const int seconds = Truncate(playTime);
  playTimeText->SetText(Localization("Code/StageResult_FightTIme", seconds / 60 % 60, seconds % 60));
}

void StageResult::ShowGains() {
  goldGroup->SetShown(rewards.getGold > 0);
  crystalGroup->SetShown(rewards.getCrystal > 0);
  // The count-up runs on its own over the next frames, so the rest of the window is filled without
  // waiting for it.
  if (rewards.getGold > 0) Start(AnimIntCo(getGoldText, rewards.getGold));
  if (rewards.getCrystal > 0) Start(AnimIntCo(crystalCount, rewards.getCrystal));
  getExpText->SetText(ExperienceText(rewards.accountGetExp));

  SetHeroIcon(rewards.heroUIDs, rewards.heroGetExp);
  for (size_t i = 0; i < rewards.slots.size(); ++i) {
    // The second slot holds the first-clear reward, and is marked only when this run was the first
    // clear.
    SetRewardItem(rewards.slots[i].thisTimeRewardItemInfo, i == 1 && rewards.isFirstClear);
  }
  SetRewardRune(rewards.finalRewardRuneInfo);

  // Hidden first so that it does not count itself among the shown siblings. The check has to
  // follow the entries above, or it would judge the list before it is filled.
  noReward->Hide();
  noReward->SetShown(std::ranges::none_of(noReward->parent()->Children(), &Node::IsSelfShown));
}

void StageResult::StoreRewards() const { GlobalMethod::StoreRunRewards(rewards); }

// Copies the pattern beside itself, shows only the copy, and records it in itemList, which is how
// DestroyItemList finds it again.
Node& StageResult::AddEntry(const Node& pattern) {
  const Ref<Node> entry = itemList.emplace_back(pattern.Copy(pattern.parent()));
  entry->Show();
  return *entry;
}

void StageResult::DestroyItemList() {
  // The list is emptied before the loop, so a second call finds nothing to destroy. Entries that
  // are already gone are skipped.
  for (const Ref<Node>& entry : std::exchange(itemList, {})) {
    if (entry) entry->Destroy();
  }
}

void StageResult::SetHeroIcon(const std::vector<int64_t>& heroUIDs, int heroGetExp) {
  const PlayerState& player = *ServerMessage::instance;
  for (const int64_t uid : heroUIDs) {
    // A UID of 0 stands for an empty place in the team, and heroes the player does not hold get no
    // icon.
    if (uid != 0 && player.heroInfoMap.contains(uid))
      AddEntry(*heroIcon).Get<StageResultHeroIcon>()->Init(uid, heroGetExp);
  }
}

void StageResult::SetRewardItem(const MsgStruct::ItemInfo& itemInfo, bool isFirstClearReward) {
  // Slots without an item have ID 0 and add no entry.
  if (itemInfo.iD == 0) return;
  const ItemAttribute& row = GlobalData::instance->ItemAttributeMap(itemInfo.iD);
  // Equipment shows no number, while every other type shows its count, even a count of 1.
  const EntryLook look{.iconName = row.iconName,
                       .backgroundName = "UI/UIMain/ItemGradeBg" + ToText(row.itemGrade),
                       .count = row.itemType == Definition::ItemType::Equipment ? "" : ToText(itemInfo.count),
                       .isFirstClearReward = isFirstClearReward,
                       .isSoulStone = row.itemType == Definition::ItemType::SoulStone};
  Dress(AddEntry(*getItem), look).SetItemInfo(itemInfo);
}

void StageResult::SetRewardRune(const MsgStruct::RuneInfo& runeInfo) {
  const RuneAttribute* row = GlobalData::instance->RuneAttributeMap(runeInfo.runeID);
  // The row is null for an unknown rune; it must be checked before the look is built from it.
  if (runeInfo.runeID == 0 || !row) return;
  const EntryLook look{.iconName = row->iconName, .backgroundName = "UI/UIMain/RuneBoxBg" + EnumName(row->runeType)};
  Dress(AddEntry(*getItem), look).SetRuneInfo(runeInfo);
}

void StageResult::ChatToGetItems() const {
  if (ServerMessage::instance->itemInfoMap.empty()) return;

  std::string list;
  // Puts a comma before every gain but the first, so the order of the calls below is the order in
  // the chat line.
  const auto add = [&list](const std::string& gain) { list += (list.empty() ? "" : ", ") + gain; };
  if (rewards.getGold > 0) add(ToText(rewards.getGold) + Localization("Basic/gold"));
  if (rewards.getCrystal > 0) add(ToText(rewards.getCrystal) + Localization("Basic/Crystal"));
  for (const RunRewards::Slot& slot : rewards.slots) {
    // Items are named without their count: ID 12 is looked up as Item/12Name.
    if (const int id = slot.thisTimeRewardItemInfo.iD) add(Localization(Format("Item/{0}Name", id)));
  }
  // Runes are named after the stat they raise, followed by the word for rune.
  if (const RuneAttribute* rune = GlobalData::instance->RuneAttributeMap(rewards.finalRewardRuneInfo.runeID)) {
    add(GlobalMethod::StatString(rune->valueType) + " " + Localization("Basic/Rune"));
  }
  ServerMessage::chatLinePosted.Raise(Localization("Message/GetItem", list), Definition::ChatType::System);
}

Routine StageResult::AnimIntCo(Ref<Label> target, int targetInt) {
  for (int frame = 0; frame < countUpFrames - 1; ++frame) {
    // Dividing first keeps the product from overflowing but drops the remainder. 1000 counts 0,
    // 50, 100 up to 900 over 19 frames, while 15 stays at 0 throughout.
    target->SetText(ToText(targetInt / countUpFrames * frame));
    co_await NextFrame();
  }
  // Sets the exact amount, which the rounded steps do not reach.
  target->SetText(ToText(targetInt));
}
