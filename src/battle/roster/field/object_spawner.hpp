// A marker in a fight area that puts a field object in its place.
#pragma once

#include "engine/scene/component.hpp"

class Attackable;

class ObjectSpawner : public Component {
 public:
  VYR_NESTED_ENUM(ObjectType, int, SupplyBox, DrumDefault, DrumBomb, Barricade, GoblinTower, GraveStone)
  VYR_COMPONENT(ObjectSpawner, Component, objectType);

  static inline int objectUID = 1000;  // the next field object's

  void SpawnObject();
  void SpawnObject(const Template& spawnObejct, Quat localRotation);
  // Objects of the first area wait for the battle's start; the others are initialised at once.
  static void ObjectInit(Node& attackableObject);
  // Marks the spawner for whoever lays out a map.
  void SetIcon(const Sprite& iconSprite, ObjectType type);

  ObjectType objectType{};
};
