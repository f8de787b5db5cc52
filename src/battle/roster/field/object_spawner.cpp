/*
 * Replaces a map marker with the field object that its type names. The object is put on navigable
 * ground, given the enemy tag and layer, and registered; then it is either initialised or, in the
 * start area, left waiting. The marker hides itself afterwards, whether or not anything was
 * spawned.
 */
#include "battle/roster/field/object_spawner.hpp"

#include "battle/roster/data_type.hpp"
#include "battle/roster/field/attackable.hpp"
#include "battle/stage/areas/fight_area.hpp"
#include "content/global_propertie.hpp"
#include "engine/navigation/navigation.hpp"
#include "engine/render/mesh.hpp"
#include "ui/objects.hpp"

void ObjectSpawner::SpawnObject() {
  const SharedAssets& shared = *GlobalPropertie::instance;
  // Only barricades and towers take the marker's own yaw; supply boxes are turned by a fixed 180
  // degrees and drums are not turned.
  const Quat ownYaw = FromYaw(node().localAngles().y);
  switch (objectType) {
    case ObjectType::SupplyBox: SpawnObject(shared.supplyBox, FromYaw(180)); break;
    case ObjectType::DrumDefault: SpawnObject(shared.drumDefault, noRotation); break;
    case ObjectType::DrumBomb: SpawnObject(shared.drumBomb, noRotation); break;
    case ObjectType::Barricade: SpawnObject(shared.barricade, ownYaw); break;
    case ObjectType::GoblinTower: SpawnObject(shared.goblinTower, ownYaw); break;
    case ObjectType::GraveStone: break;
  }
  node().Hide();
}

void ObjectSpawner::SpawnObject(const Template& spawnObejct, Quat localRotation) {
  constexpr float searchRadius = 10;
  // With no navigable point within 10 units, the object goes exactly where the marker is.
  const Vec3 ground = Navigation::Sample(node().position(), searchRadius).value_or(node().position());
  const Ref<Node> object = GlobalMethod::ABInstantiate(spawnObejct, ground, localRotation);
  if (!object) return;
  object->SetLocalScale(1);
  object->tag = keys::EnemyTeam;
  object->layer = Layer(keys::EnemyTeam);
  ObjectInit(*object);
}

void ObjectSpawner::ObjectInit(Node& attackableObject) {
  const auto object = attackableObject.Get<Attackable>();
  object->Register();
  // With no current area, the object is initialised at once too. In the start area it is
  // registered without `Init`, and its meshes move to the ground layer instead.
  if (!FightArea::Current() || FightArea::Current() != FightArea::startFightArea) return object->Init();
  for (const auto& mesh : attackableObject.GetAllBelow<Mesh>()) mesh->node().layer = Layer("Ground");
}

void ObjectSpawner::SetIcon(const Sprite& iconSprite, ObjectType type) {
  if (const auto objectIcon = node().GetBelow<Mesh>(Among::All)) objectIcon->texture = iconSprite;
  node().name = EnumName(type);
}
