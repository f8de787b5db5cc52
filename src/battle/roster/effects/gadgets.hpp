// Odd parts that templates may carry.
#pragma once

#include "engine/physics/collider.hpp"

// Passes its trigger's entries on to a handler of another node, which receives the node that entered.
class ReturnTrigger : public Component, public TriggerListener {
 public:
  VYR_COMPONENT(ReturnTrigger, Component, returnObject, methodName);

  void init(Ref<Node> receiver, std::string handler);

 private:
  void OnTriggerEnter(Collider& other) override;

  Ref<Node> returnObject;
  std::string methodName;
};

// For trying out a figure: it hops at the key 2.
class TestHero : public Component {
 public:
  VYR_COMPONENT(TestHero, Component, addForce, Jump);

  void Jump() { upwardSpeed += addForce * Time::realDelta; }

 private:
  void OnFrame() override;

  float addForce = 0;
  float upwardSpeed = 0;
};

// These two only mark their nodes.
class MagicArsnalProjectile : public Component {
 public:
  VYR_COMPONENT(MagicArsnalProjectile, Component);
};

class BeadsOfLife : public Component {
 public:
  VYR_COMPONENT(BeadsOfLife, Component);
};
