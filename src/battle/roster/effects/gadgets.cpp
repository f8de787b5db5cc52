/*
 * Forwards trigger entries to a handler chosen by name, and moves a test figure up and down under
 * gravity.
 */
#include "battle/roster/effects/gadgets.hpp"

#include "engine/input/input.hpp"

void ReturnTrigger::init(Ref<Node> receiver, std::string handler) {
  returnObject = std::move(receiver);
  methodName = std::move(handler);
}

void ReturnTrigger::OnTriggerEnter(Collider& other) {
  if (returnObject) returnObject->Send(methodName, Ref<Node>(other.node()));
}

void TestHero::OnFrame() {
  constexpr float gravity = 9.81f;
  if (Input::TypedText().find('2') != std::string::npos) Jump();
  const float height = std::max(node().position().y + upwardSpeed * Time::Delta(), 0.f);
  node().SetPosition(WithY(node().position(), height));
  // Height 0 is the ground. The speed is cleared there, or it would go on growing downward and
  // swallow the next jump.
  upwardSpeed = height > 0 ? upwardSpeed - gravity * Time::Delta() : 0;
}
