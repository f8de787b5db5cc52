// A stage's quest stars, and the progress that a run makes on the world map.
#include "base/numbers.hpp"
#include "battle/stage/hud/hud_looks.hpp"
#include "battle/stage/result/stage_result.hpp"
#include "content/global_propertie.hpp"
#include "content/tables/global_data.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "net/server_message.hpp"
#include "ui/dialogs/confirm_box.hpp"
#include "ui/player/account_level.hpp"
#include "ui/text/localization.hpp"
#include "ui/text/vocabulary.hpp"

namespace {

// The step from one quest line to the next: the line with index 2 sits 92 below the pattern.
constexpr float lineHeight = 46;

// A list too short for the index counts as unmet, and so does a value other than 1.
bool IsMet(const std::vector<int>& isCompleteQuests, int index) {
  return HasIndex(isCompleteQuests, index) && isCompleteQuests[index] == 1;
}

}  // namespace

Ref<Node> StageResult::Star(int index) const { return stageQuestGroup->Find(Format("Star{0}", index + 1)); }

void StageResult::StageQuestAnimation(const MsgStruct::StageInfo& record, bool isGetStageQuestReward) {
  // The record held until now decides which stars stand there from the start. Were the new one
  // already stored, its stars would show before their lines slide in.
  const MsgStruct::StageInfo before = ServerMessage::StageInfoMap(record.stageID);
  for (int i = 0; i < StageAttribute::questCount; ++i) Star(i)->SetShown(IsMet(before.isCompleteQuests, i));

  const int crystals = GlobalMethod::StageQuestRewardCrystals(isGetStageQuestReward);
  // Granted here and not in the routine, which a scene switch can stop half way.
  GlobalMethod::GetReward_NoItem(Definition::RewardType::Crystal, crystals);
  if (stageAttribute) Restart(questAnimation, QuestAnimationCo(record.isCompleteQuests, crystals));
}

// The list is taken by value, since the routine outlives the call that started it.
Routine StageResult::QuestAnimationCo(std::vector<int> isCompleteQuests, int stageQuestRewardCrystal) {
  for (int i = 0; i < StageAttribute::questCount; ++i) {
    // An unused slot costs no wait but keeps its place: with the middle one of three unused, the
    // third line still sits 92 down.
    if (stageAttribute->stageQuestTypes[i] == Definition::StageQuestType::None) continue;
    SlideInQuestLine(i, IsMet(isCompleteQuests, i));
    co_await Seconds(0.2f);
  }
  co_await Seconds(0.3f);
  if (stageQuestRewardCrystal > 0) {
    ConfirmBox::Notify(Localization("ConfirmBox/스테이지퀘스트완료보상획득", stageQuestRewardCrystal));
  }
}

void StageResult::SlideInQuestLine(int index, bool isMet) {
  // The pattern itself stays hidden, so each copy has to be shown.
  Node& line = *achieveQuestBox->Copy(achieveQuestBox->parent());
  line.SetLocalPosition(line.localPosition() - static_cast<float>(index) * lineHeight * Axis::up);
  line.Show();
  line.Find<Label>("AchieveQuestText")
      ->SetText(GlobalMethod::StageQuestToString(stageAttribute->stageQuestTypes[index],
                                                 stageAttribute->stageQuestValues[index]));
  line.Find<Image>("Star")->SetSprite(isMet ? starOn : starOff);

  const Tween slide = SlideIn(line, 400, 0.5f);
  if (!isMet) return;
  // The star pops only once its line has arrived. One that was already shown pops again, as only
  // the new record is asked.
  slide.Then([star = Star(index)] {
    star->Show();
    Pop(*star, 2, 1, 0.3f);
  });
}

void StageResult::SaveStageInfo(const MsgStruct::StageInfo& record) { GlobalMethod::SaveStageInfo(record); }
