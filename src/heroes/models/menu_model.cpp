/*
 * Turns a battle unit's template into a still model for menus. The unit is first given its
 * identity and stats as for a fight, then its layer and shader are changed, and only then are the
 * battle components switched off. The window variant builds on this and adds name, tag, scale and
 * angle.
 */
#include "heroes/models/menu_model.hpp"

#include "battle/units/monster_attack.hpp"
#include "battle/units/monster_fsm.hpp"
#include "battle/units/monster_movement.hpp"
#include "content/bundles/asset_bundle_loader.hpp"
#include "content/tables/unit_rows.hpp"
#include "engine/navigation/nav_agent.hpp"
#include "heroes/models/main_scene_hero.hpp"
#include "ui/objects.hpp"
#include "ui/widgets/looks.hpp"

namespace {

constexpr int fullEnchantLevel = 2;
constexpr float canvasUnitsPerWorldUnit = 100;
constexpr Vec3 facingThePlayer{0, 180, 0};

template <class... Kinds>
void SwitchOff(const Node& model) {
  const auto switchOff = [](const auto& component) {
    // A model may lack some of these components, in which case there is nothing to switch off.
    if (component) component->SetEnabled(false);
  };
  (switchOff(model.Get<Kinds>()), ...);
}

}  // namespace

Ref<Node> MakeDisplayModel(const MonsterAttribute& row, Ref<Node> parent, int64_t uid, std::string_view layerName,
                           bool fullyEnchanted) {
  Ref<Node> model = GlobalMethod::ABInstantiate(AssetBundleLoader::LoadPrefab(row.prefabName));
  if (!model) return {};

  MonsterFSM& unit = *model->Get<MonsterFSM>();
  if (fullyEnchanted) unit.heroInfo = {.enchantLv = fullEnchantLevel};
  unit.monsterId = row.id;
  unit.myIndex = uid;
  // The row id, the uid and the enchant level are filled in beforehand, so that the stats are set
  // up for this hero.
  unit.InitStat();
  unit.SetLayerInChild(layerName);
  GlobalMethod::Ui3dLShaderChange(*model);
  SwitchOff<MonsterFSM, MonsterAttack, MonsterMovement, NavAgent>(*model);
  // The attack component is disabled but still present, so its voices can be copied to the display
  // component.
  model->Add<MainSceneHero>()->soundMoveTouchVoice = model->Get<MonsterAttack>()->soundMoveTouchVoice;

  model->SetParentLocal(parent);
  model->SetLocalPosition(Vec3(0));
  return model;
}

void GlobalMethod::LoadHeroMeshInMenu(Ref<Node>& model, const MonsterAttribute& row, Ref<Node> spawnPoint,
                                      std::string_view team, int64_t uid, std::string_view layerName,
                                      int enchantLevel) {
  // Any level above 0 asks for the full looks: level 1 also passes true, and the unit then gets
  // enchant level 2.
  model = MakeDisplayModel(row, spawnPoint, uid, layerName, enchantLevel > 0);
  if (!model) return;
  model->name = row.prefabName;
  model->tag = team;
  // A uiScale of 1.5 becomes 150 canvas units.
  model->SetLocalScale(row.uiScale * canvasUnitsPerWorldUnit);
  model->SetLocalAngles(facingThePlayer);
}
