#include "battle/roster/characters/heroes/karman.hpp"

#include "base/format.hpp"
#include "base/numbers.hpp"
#include "battle/units/monster_attack.hpp"
#include "content/bundles/asset_bundle_loader.hpp"
#include "engine/render/mesh.hpp"

void Karman::Init() {
  MonsterFSM::Init();
  const std::array fires{karman01FireTexName, karman02FireTexName, karman03FireTexName};
  const int body = std::clamp(heroInfo.enchantLv, 0, CountOf(fires) - 1);
  fireTexture = AssetBundleLoader::loadTexture(fires[body].name);
  skinnedMeshRenderer = node().Find<Model>(Format("Transform/Karman0{0}", body + 1));
  if (skinnedMeshRenderer) originalTexture = skinnedMeshRenderer->texture;
}

void Karman::OverideAttack(AttackCasePtr& used, Ref<MonsterFSM>, Vec3) {
  if (used->attackIndex == AttackIndex::Skill2Attack) {
    if (!returning) oriScale = node().localScale();  // else he is still enlarged
    Start(PowerBodyCo());
    // Each use brings its own end: a second one within the blaze does not make it last longer.
    returning = Start(ReturnCo());
  }
  if (isEnhanceState && used->attackIndex == AttackIndex::DefaultAttack) {
    used = monsterAttack->attackCase.at(SlotOf(AttackIndex::Skill4Attack));
  }
}

Routine Karman::PowerBodyCo() {
  constexpr float growSeconds = 0.05f;
  co_await NextFrame();
  SetEnhanced(true, growSeconds);
  // The last-attack time is left alone: the cool-down takes its first step after the reset below and would undo it.
  monsterAttack->StartAttackCool(AttackIndex::Skill2Attack, false);
  co_await NextFrame();
  monsterAttack->ResetCoolTime();
}

Routine Karman::ReturnCo() {
  constexpr float shrinkSeconds = 0.3f;
  co_await Seconds(changeTime - shrinkSeconds);
  SetEnhanced(false, shrinkSeconds);
  co_await Seconds(shrinkSeconds);
  scaling.Cancel();
  node().SetLocalScale(oriScale);
}

void Karman::SetEnhanced(bool enhance, float seconds) {
  constexpr float growth = 1.1f;
  isEnhanceState = enhance;
  if (skinnedMeshRenderer) skinnedMeshRenderer->texture = enhance ? fireTexture : originalTexture;
  if (const Ref<Node> flames = node().Find("Flames")) flames->SetShown(enhance);
  scaling.Cancel();
  scaling = Tween::Scale(node(), enhance ? oriScale * growth : oriScale, seconds);
}
