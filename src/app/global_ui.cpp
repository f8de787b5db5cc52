/*
 * Keeps the first GlobalUI as instance and sends its children SetInstance.
 */
#include "app/global_ui.hpp"

void GlobalUI::OnCreate() {
  if (instance) return;
  instance = this;
  for (const Ref<Node>& window : node().Children()) window->Send("SetInstance");
}
