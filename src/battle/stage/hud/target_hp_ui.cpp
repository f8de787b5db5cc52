/*
 * Shows the name, icon and remaining health of whatever was hit last. Hits on units and deposits
 * meet in ShowHit, while the fence has its own entry; both end in ShowLoss, which moves the main
 * bar at once and lets a second bar drain after it. previousTarget links the two paths: it tells
 * when the panel must be introduced anew.
 */
#include "battle/stage/hud/target_hp_ui.hpp"

#include "battle/roster/field/defender_fence.hpp"
#include "battle/stage/hud/hud_looks.hpp"
#include "battle/units/monster_fsm.hpp"
#include "content/bundles/asset_bundle_loader.hpp"
#include "content/global_propertie.hpp"
#include "content/tables/global_data.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/slider.hpp"
#include "net/server_message.hpp"
#include "ui/text/localization.hpp"

using Definition::RuneDamageType;

namespace {

constexpr int flashSteps = 10;
constexpr float drainPerFrame = 0.01f;
constexpr float lingerSeconds = 1.5f;

// A maximum of zero gives an empty bar instead of a division by zero.
float Share(float part, int whole) { return whole > 0 ? part / static_cast<float>(whole) : 0; }

std::string NameOf(const MonsterFSM& unit) {
  const auto& players = ServerMessage::instance->vsUserNameMap;
  // The map is searched first because at() throws on a missing key; a unit that is not listed
  // takes its name from the monster table.
  const bool isPlayer = GlobalPropertie::CurrentMode() == Definition::Mode::Survival && players.contains(unit.myIndex);
  if (isPlayer) return players.at(unit.myIndex).name;
  return Localization("Hero/" + GlobalData::instance->MonsterAttributeMap(unit.monsterId).name);
}

}  // namespace

void TargetHpUI::SetInstance() {
  instance = this;
  node().Hide();
}

void TargetHpUI::Init() {
  node().Show();
  ui->Hide();
}

void TargetHpUI::Init(Node& receiveObj, int damage, RuneDamageType runeDamageType) {
  const Ref<MonsterFSM> unit = receiveObj.Get<MonsterFSM>();
  if (!unit) return;
  ShowHit(receiveObj, {NameOf(*unit), FaceOf(unit->monsterId), unit->currentHP, unit->maxHp}, damage);
  // Must follow ShowHit, which hides the badge of the hit before.
  ShowBadge(runeDamageType);
}

void TargetHpUI::ShowMineralHit(Node& mineral, Definition::MineralType type, int currentHp, int maxHp, int damage) {
  // The names count from 1: a type of value 0 loads IconMineralStone1.
  const std::string kind = ToText(static_cast<int>(type) + 1);
  const Sprite icon = AssetBundleLoader::LoadSprite("IconMineralStone" + kind);
  ShowHit(mineral, {Localization("Etc/MineralStone" + kind), icon, currentHp, maxHp}, damage);
}

void TargetHpUI::ShowHit(Node& hit, const Target& target, int damage) {
  // Introduce sets the second bar to the health before this hit. On the same target it is skipped,
  // so the bar goes on draining from where it was and quick hits add up.
  if (previousTarget != &hit) Introduce(target);
  previousTarget = hit;
  addRateImage->node().Hide();
  // With 50 of 100 left, a hit of 20 gives 0.3. A hit larger than the health gives a negative
  // share, which ShowLoss treats as death.
  ShowLoss(Share(static_cast<float>(target.currentHp - damage), target.maxHp), true);
}

void TargetHpUI::DefendeFenceInit(Ref<DefenderFenceGroup> fence) {
  defenderFence = fence;
  Introduce({Localization("Code/TargetHpUI_RemainHp"), AssetBundleLoader::LoadSprite("BarricadeIcon"), 1, 1});
  hpSlider->SetValue(1);
  deathMark->Hide();
  node().Show();
  ui->Show();
}

void TargetHpUI::DefendeFenceOnDamage(float damage) {
  if (!defenderFence) return;
  // A unit or deposit has used the panel since, so the fence's name, icon and full second bar are
  // set again. Clearing previousTarget below keeps the next fence hit from repeating this.
  if (previousTarget) DefendeFenceInit(defenderFence);
  previousTarget = {};
  ShowLoss(Share(static_cast<float>(defenderFence->currentHp) - damage, defenderFence->maxHp), false);
}

void TargetHpUI::Introduce(const Target& target) {
  targetName->SetText(target.name);
  targetIcon->SetSprite(target.icon);
  fillSub->fillAmount = Share(static_cast<float>(target.currentHp), target.maxHp);
}

void TargetHpUI::ShowBadge(RuneDamageType runeDamageType) {
  const std::map<RuneDamageType, Sprite> badges{
      {RuneDamageType::WaterToFire, waterToFire},   {RuneDamageType::WaterToNature, waterToNature},
      {RuneDamageType::FireToWater, fireToWater},   {RuneDamageType::FireToNature, fireToNature},
      {RuneDamageType::NatureToFire, NatureToFire}, {RuneDamageType::NatureToWater, NatureToWater}};
  const Sprite badge = ValueOr(badges, runeDamageType);
  addRateImage->SetSprite(badge);
  // Without a sprite for the damage type, the image stays hidden.
  addRateImage->node().SetShown(static_cast<bool>(badge));
}

void TargetHpUI::ShowLoss(float ratio, bool isAutoHide) {
  node().Show();
  ui->Show();
  hpSlider->SetValue(ratio);
  // A blink left running ends by showing the mark, which would put it on a living target.
  deathMarkBlink.Stop();
  deathMark->SetShown(ratio <= 0);
  if (ratio <= 0) deathMarkBlink = Start(BlinkDeathMarkCo());
  // The old routine has to go as well, or its delayed hiding would close the panel on this newer
  // hit.
  Restart(subBar, RefreshSubHpBarCo(isAutoHide));
}

Routine TargetHpUI::RefreshSubHpBarCo(bool isAutoHide) {
  // Ten steps of 0.02 seconds make a flash of 0.2 seconds, ending nine tenths of the way to red.
  for (int step = 0; step < flashSteps; ++step) {
    fillSub->color = Lerp(Colors::white, Colors::red, static_cast<float>(step) / flashSteps);
    co_await Seconds(0.02f);
  }
  while (fillSub->fillAmount > hpSlider->value()) {
    Drain(*fillSub, hpSlider->value(), drainPerFrame);
    co_await NextFrame();
  }
  if (!isAutoHide) co_return;
  co_await Seconds(lingerSeconds);
  ui->Hide();
}

Routine TargetHpUI::BlinkDeathMarkCo() {
  // Two blinks, 0.2 and then 0.4 seconds long, and the mark is left showing.
  for (const float seconds : {0.1f, 0.2f}) {
    co_await Seconds(seconds);
    deathMark->Hide();
    co_await Seconds(seconds);
    deathMark->Show();
  }
}
