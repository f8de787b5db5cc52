// The table of which layers' colliders report entries to each other in a battle.
#pragma once

#include "engine/physics/physics.hpp"
#include "engine/scene/component.hpp"

class LayerContacts : public Component {
 public:
  VYR_COMPONENT(LayerContacts, Component, contact);

 private:
  struct Contact {
    VYR_RECORD(Contact, layer, touches);

    Layer layer;
    LayerMask touches;
  };

  void OnAttach() override {
    for (const Contact& row : contact) Physics::LetTouch(row.layer, row.touches);
  }

  std::vector<Contact> contact;
};
