// Changing the looks of buttons, tabs and menu models.
#pragma once

#include "base/enum.hpp"
#include "engine/math/color.hpp"
#include "engine/scene/ref.hpp"

class Node;

namespace GlobalMethod {

VYR_ENUM(ButtonType, int32_t, Disable, Green, Orange, Red)

// Of every shown image at and below the node.
void SetColor(Node& root, Color color);
// Greys the button out. It stays pressable unless `withButton`.
void EnableButton(Node& button, bool enable, bool withButton);
void ChangeButton(Node& button, ButtonType type);

// For tabs with an "Active" child.
void TabChange(Node& tab, bool isOn);
// For tabs that are siblings of their list's background: the active one is drawn above it, the others below.
void ChangeTab(Node& newTab, Ref<Node>& activeTab, Node& listBackground);

// Makes a model independent of the scene's light.
void Ui3dLShaderChange(Node& model);

}  // namespace GlobalMethod
