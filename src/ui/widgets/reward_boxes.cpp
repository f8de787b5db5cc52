/*
 * Fills a reward's icon and count, plus its grade frame or its name, from two ints that both
 * compile in either place: IconBox takes the count before the id, GeneralItemBox the id before the
 * count.
 */
#include "ui/widgets/reward_boxes.hpp"

#include "base/format.hpp"
#include "content/tables/global_data.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "ui/text/vocabulary.hpp"
#include "ui/widgets/icons.hpp"

using Definition::RewardType;

namespace {

// A count of 1, zero or a negative one gives an empty text; 2 is the first that is shown.
std::string CountText(int count) { return count < 2 ? "" : ToText(count, "n0"); }

}  // namespace

IconBox::IconBox() : iconImage(this, "RewardIcon"), gradeImage(this, "GradeBg"), countText(this, "CountText") {}

void IconBox::Init(RewardType rewardType, int count, int itemID) {
  node().Show();
  iconImage->SetSprite(GlobalMethod::SpriteByItemType(rewardType, itemID));
  countText->SetText(CountText(count));

  const ItemAttribute& item = GlobalData::instance->ItemAttributeMap(itemID);
  const bool hasGrade = rewardType == RewardType::Item && item.itemType == Definition::ItemType::Equipment;
  // Switched off as well as on, so that a box filled again does not keep the frame of an earlier
  // item.
  gradeImage->SetEnabled(hasGrade);
  if (hasGrade) gradeImage->SetSprite(GlobalMethod::ItemGradeSprite(item.itemGrade));
}

GeneralItemBox::GeneralItemBox() : Icon(this, ""), Name(this, "Name"), Count(this, "Count") {}

void GeneralItemBox::Init(RewardType rewardType, int rewardID, int count) {
  Icon->SetSprite(GlobalMethod::SpriteByItemType(rewardType, rewardID));
  Name->SetText(GlobalMethod::RewardName(rewardType, rewardID));
  Count->SetText(CountText(count));
}
