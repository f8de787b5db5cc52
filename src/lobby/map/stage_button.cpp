/*
 * Draws one stage on the world map and opens its details when tapped. The button keeps a fixed
 * `stageId`, and `RefreshInfo` translates it to the row of the chosen difficulty, from which the
 * lock, stars, bubble and boss icon follow. Sprites and templates come from `HuntWindow`, whose
 * `enableStageNumber` must be up to date before a refresh.
 */
#include "lobby/map/stage_button.hpp"

#include "content/bundles/asset_bundle_loader.hpp"
#include "content/tables/global_data.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "lobby/map/hunt_window.hpp"
#include "lobby/stages/stage_info_window.hpp"
#include "net/server_message.hpp"

using Definition::Difficulty;

namespace {

constexpr Vec3 bubblePosition{-35, 50, 0};

// Counts the finished quests among the first `questCount` flags: 1, 0, 1 gives 2 stars. The result
// indexes `stageQuestIcons`, which has four entries, for 0 to 3.
int StarsOf(const MsgStruct::StageInfo& record) {
  return static_cast<int>(
      std::ranges::count(record.isCompleteQuests | std::views::take(StageAttribute::questCount), 1));
}

const Sprite& FaceOf(Difficulty difficulty) {
  const HuntWindow& map = *HuntWindow::instance;
  if (difficulty == Difficulty::Normal) return map.normalStageSprite;
  return difficulty == Difficulty::Hard ? map.hardStageSprite : map.elliteStageSprite;
}

}  // namespace

StageButton::StageButton() : mapIcon(this, ""), button(this, ""), stageQuestIcon(this, "StageQuestIcon") {}

// Finds the row with the same stage number in another difficulty, or returns 0 if there is none.
int StageButton::CalDifficultStageID(int stageNumber, Difficulty difficulty) {
  for (const StageAttribute& row : GlobalData::instance->stageAttributes) {
    if (row.difficulty == difficulty && row.stageNumber == stageNumber) return row.id;
  }
  return 0;
}

void StageButton::RefreshInfo(Difficulty newDifficulty) {
  const GlobalData& data = *GlobalData::instance;
  difficulty = newDifficulty;
  difficultStageId = CalDifficultStageID(data.StageAttributeMap(stageId).stageNumber, difficulty);
  stageAttribute = &data.StageAttributeMap(difficultStageId);
  stageInfo = ServerMessage::StageInfoMap(difficultStageId);

  // Cleared stages can be replayed, and exactly one more is open: with 1 to 5 cleared, 6 is
  // playable and 7 is locked.
  isPlayable = stageInfo.result == 1 || HuntWindow::instance->enableStageNumber == stageAttribute->stageNumber;
  button->SetEnabled(isPlayable);
  mapIcon->color = isPlayable ? Colors::white : lockedColor;
  mapIcon->SetSprite(FaceOf(difficulty));
  stageQuestIcon->SetEnabled(isPlayable);
  if (isPlayable) {
    mapIcon->rect().SetSize(Vec2(playableSize));
    ShowStars(StarsOf(stageInfo));
  }

  if (!stageAttribute->bubbleIcon.empty()) {
    SetBubbleIcon(stageAttribute->bubbleIcon);
  } else if (bubbleGo) {
    // Removes a bubble left from an earlier difficulty or from a selected stage.
    bubbleGo->Hide();
  }
  // Must come after `isPlayable` is set, because the boss icon is tinted by it.
  if (!stageAttribute->bossIcon.empty()) ActiveBossIcon(AssetBundleLoader::LoadSprite(stageAttribute->bossIcon));
}

void StageButton::ShowStars(int count) {
  stageQuestIcon->SetSprite(HuntWindow::instance->stageQuestIcons[count]);
  stageQuestIcon->SetNativeSize();
}

void StageButton::SetBubbleIcon(const std::string& bubbleIconName) {
  // A menu that names a stage but no monster has nothing to put in a bubble.
  if (!bubbleIconName.empty()) ActiveBubbleIcon(AssetBundleLoader::LoadSprite(bubbleIconName));
}

void StageButton::ActiveBubbleIcon(const Sprite& sprite) {
  // Created on first use, then kept and only hidden or given another sprite.
  if (!bubbleGo) {
    bubbleGo = Instantiate(HuntWindow::instance->bubbleIcon, node());
    bubbleGo->SetLocalPosition(bubblePosition);
  }
  bubbleGo->Find<Image>("Mask/Icon")->SetSprite(sprite);
  bubbleGo->Show();
}

void StageButton::ActiveBossIcon(const Sprite& sprite) {
  if (!bossIconGo) {
    bossIconGo = Instantiate(HuntWindow::instance->btnStageAlpha, node());
    // Takes over the star icon's place among the children, which moves the stars behind it in
    // order, so they are drawn over the boss.
    bossIconGo->SetSiblingIndex(stageQuestIcon->node().SiblingIndex());
  }
  Image& boss = *bossIconGo->Find<Image>("BossIcon");
  boss.SetSprite(sprite);
  boss.color = isPlayable ? Colors::white : lockedColor;
  bossIconGo->Get<Image>()->SetSprite(
      {difficulty == Difficulty::Normal ? "UI/UIMain/BtnStageNormalAlpha" : "UI/UIMain/BtnStageHardAlpha"});
  bossIconGo->Show();
}

// Passes the id for the chosen difficulty, not the button's own `stageId`.
void StageButton::MessageClick() { StageInfoWindow::instance->Init(difficultStageId, true); }
