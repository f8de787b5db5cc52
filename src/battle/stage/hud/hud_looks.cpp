/*
 * Offers stateless effects and picture lookups. The effects set a starting value at once and leave
 * the rest to a tween that runs on after the call; only SlideIn hands its tween back, so a caller
 * can cancel it.
 */
#include "battle/stage/hud/hud_looks.hpp"

#include "base/numbers.hpp"
#include "battle/units/monster_fsm.hpp"
#include "content/bundles/asset_bundle_loader.hpp"
#include "content/tables/global_data.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect.hpp"

void Pop(Node& node, float from, float resting, float seconds) {
  node.SetLocalScale(from);
  Tween::Scale(node, Vec3(resting), seconds);
}

Tween SlideIn(Node& node, float offsetX, float seconds) {
  Rect::SettleAll();
  // The resting place must be read before the node is moved aside.
  const Vec3 place = node.localPosition();
  node.SetLocalPosition(place + offsetX * Axis::right);
  return Tween::MoveLocal(node, Tween::X, place.x, seconds).Eased(Ease::OutCubic);
}

void Drain(Image& bar, float level, float step) {
  bar.fillAmount -= step;
  // This also catches an overshoot: with level 0.5 and step 0.1, a bar at 0.55 falls to 0.45 and
  // is set to 0.5.
  if (bar.fillAmount - level <= step) bar.fillAmount = level;
}

Sprite FaceOf(int monsterId) {
  const MonsterAttribute& row = GlobalData::instance->MonsterAttributeMap(monsterId);
  return AssetBundleLoader::LoadSprite(row.heroType == Definition::HeroType::Hero ? row.iconName + "01" : row.iconName);
}

Sprite AttackIconOf(const MonsterFSM& unit, int attackIndex) {
  const auto& icons = GlobalData::instance->MonsterAttributeMap(unit.monsterId).attackIcons;
  if (!HasIndex(icons, attackIndex) || icons[attackIndex].empty()) return {};
  return AssetBundleLoader::LoadSprite(icons[attackIndex]);
}
