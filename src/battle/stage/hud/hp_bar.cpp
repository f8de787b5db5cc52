/*
 * Runs a health bar's life from pool to pool. TakeFor fetches a bar and Init binds it to the node
 * it follows; from then on each late frame moves it there, while the refresh methods set the
 * fills. DestroyBar ends the binding and raises isDestroy, which makes most later updates do
 * nothing until the next Init.
 */
#include "battle/stage/hud/hp_bar.hpp"

#include "battle/roster/data_type.hpp"
#include "battle/roster/jobs/object_pool.hpp"
#include "battle/stage/hud/hud_looks.hpp"
#include "content/bundles/asset_bundle_loader.hpp"
#include "content/global_propertie.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/image.hpp"
#include "ui/colors.hpp"

namespace {

constexpr char buffIconName[] = "BuffIconCopy";
constexpr float drainDelay = 0.5f;
constexpr float drainPerFrame = 0.1f;

}  // namespace

Ref<HpBar> HpBar::TakeFor(const Node& owner) {
  const Ref<Node> canvas = World::Find("WorldCanvas");
  // The canvas is checked before the pool is asked, so no bar is taken out that has nowhere to go.
  const Ref<Node> bar = canvas ? ObjectPool::Instance()->PopFromPool(Pools::HpBar) : Ref<Node>();
  if (!bar) return {};
  bar->name = owner.name + "HpBar";
  bar->SetParent(canvas);
  bar->SetLocalScale(1);
  return bar->Get<HpBar>();
}

// Overwrites what the previous owner left, except the health level, which stays until a refresh
// sets it.
void HpBar::Init(Ref<Node> followed, std::string_view team, bool isShowSpBar, float size) {
  const GlobalPropertie& context = *GlobalPropertie::instance;
  followTransform = followed;
  isDestroy = false;
  hpFillImage->SetSprite(team == keys::MyTeam ? context.ingameHpBarMyteam : context.ingameHpBarEnemy);
  HpFillSubImage->color = Colors::red;
  spFillImage->fillAmount = 0;
  ImmediatelyRefreshChargeBar(0, DataType::chargeBarColor);
  node().SetLocalScale(size);
  hpGroup->SetShown(context.mode != Definition::Mode::Mine);
  spGroup->SetShown(isShowSpBar);
  chargeGroup->Hide();
  Follow();
}

void HpBar::Follow() {
  // When the followed node is gone, the bar is destroyed and does not return to the pool.
  if (!followTransform) return node().Destroy();
  const Vec3 position = followTransform->position();
  node().SetPosition(position);
  if (const Ref<Camera> camera = Camera::Main()) {
    // It only leans back, so that all bars stay level. Its front is the side that faces away from its forward axis.
    const Vec3 away = position - camera->node().position();
    node().SetRotation(LookRotation({0, away.y, away.z}));
  }
}

void HpBar::RefreshHpBar(float ratio) {
  if (isDestroy) return;
  hpFillImage->fillAmount = ratio;
  // Another hit within the delay starts the wait over, so a quick series drains as one loss.
  Restart(subBarDrain, DrainSubBarCo());
}

// From 1 to 0.65 the red part waits half a second, then shows 0.9, 0.8 and 0.65 in successive
// frames. After a heal above the red level the loop does not run.
Routine HpBar::DrainSubBarCo() {
  co_await Seconds(drainDelay);
  while (HpFillSubImage->fillAmount > hpFillImage->fillAmount) {
    Drain(*HpFillSubImage, hpFillImage->fillAmount, drainPerFrame);
    co_await NextFrame();
  }
}

void HpBar::ImmediatelyRefreshHpBar(float ratio) {
  if (isDestroy) return;
  hpFillImage->fillAmount = ratio;
  HpFillSubImage->fillAmount = ratio;
}

void HpBar::ImmediatelyRefreshSpBar(float ratio) {
  if (!isDestroy) spFillImage->fillAmount = ratio;
}

void HpBar::ImmediatelyRefreshChargeBar(float ratio, Color chargeBarColor) {
  chargeFillImage->fillAmount = ratio;
  chargeFillImage->color = chargeBarColor;
}

void HpBar::MaxChageEffect() { Pop(*chargeGroup, 3, 1, 0.4f); }

void HpBar::ChangeSprite(bool isSelectHero) {
  const GlobalPropertie& context = *GlobalPropertie::instance;
  if (!isDestroy) hpFillImage->SetSprite(isSelectHero ? context.ingameHpBarSelect : context.ingameHpBarMyteam);
}

Ref<Node> HpBar::addBuffIcon(std::string_view iconName, float /*destroyTime*/) {
  const Sprite sprite = AssetBundleLoader::LoadSprite(iconName);
  if (isDestroy || !sprite) return {};
  const Ref<Node> icon = buffIcon->Copy(buffGroup);
  // This name tells the copies from their template, which ResetComponent must leave in place for
  // later buffs.
  icon->name = buffIconName;
  icon->Get<Image>()->SetSprite(sprite);
  icon->Show();
  return icon;
}

void HpBar::ResetComponent() {
  for (const Ref<Node>& icon : buffGroup->Children()) {
    if (icon->name == buffIconName) icon->Destroy();
  }
}

void HpBar::DestroyBar() {
  // The flag is set and tested in one step, so a second call cannot push the same bar into the
  // pool twice.
  if (std::exchange(isDestroy, true)) return;
  ResetComponent();
  // A drain still running would otherwise go on changing the bar after it is back in the pool.
  StopAllRoutines();
  ObjectPool::Instance()->PushToPool(Pools::HpBar, node());
}
