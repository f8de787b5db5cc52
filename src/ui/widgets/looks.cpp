/*
 * Restyles existing nodes: buttons, tabs, image colours and the shading of models. Each function
 * changes the components it finds below the given node and keeps no state, except that ChangeTab
 * updates the caller's reference to the active tab. Most do without a missing label or image, but
 * named children and requested buttons must exist.
 */
#include "ui/widgets/looks.hpp"

#include <array>

#include "base/numbers.hpp"
#include "content/sound/sound_manager.hpp"
#include "engine/render/drawable.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/opacity.hpp"
#include "ui/colors.hpp"

namespace GlobalMethod {
namespace {

// The entries of the table below are picked by the number of a ButtonType, so their order must
// follow that enum.
struct ButtonLook {
  const char* sprite;
  Color text;
  Color outline;
};

// By `ButtonType`.
constexpr std::array<ButtonLook, 4> buttonLooks{{
    {"UI/UIMain/Button01Disable", Color::Bytes(199, 199, 199), Color::Bytes(122, 122, 122)},
    {"UI/UIMain/Button01", Color::Bytes(247, 233, 205), Color::Bytes(103, 122, 49)},
    {"UI/UIMain/Button03", Color::Bytes(246, 217, 162), Color::Bytes(163, 98, 41)},
    {"UI/UIMain/Button02", Color::Bytes(246, 217, 162), Color::Bytes(163, 50, 40)},
}};

constexpr float disabledOpacity = 0.4f;
constexpr Color idleTabText = Color::Bytes(122, 109, 100);

// Windows style their parts before they are shown, so only what is hidden in its own right is passed over.
void TintImages(const Node& node, Color color) {
  if (const Ref<Image> image = node.Get<Image>()) image->color = color;
  for (const Ref<Node>& child : node.Children()) {
    if (child->IsSelfShown()) TintImages(*child, color);
  }
}

}  // namespace

// Colours the images of the root and its descendants. A hidden child is skipped with everything
// below it, while the root is coloured even if hidden. Labels keep their colour.
void SetColor(Node& root, Color color) { TintImages(root, color); }

// Without withButton only the opacity changes, and the button goes on reacting as before. With it,
// the node must carry a Button.
void EnableButton(Node& button, bool enable, bool withButton) {
  button.GetOrAdd<Opacity>()->alpha = enable ? 1 : disabledOpacity;
  if (withButton) button.Get<Button>()->SetEnabled(enable);
}

void ChangeButton(Node& button, ButtonType type) {
  const int index = static_cast<int>(type);
  // A type beyond the table leaves the button as it is.
  if (!HasIndex(buttonLooks, index)) return;
  const ButtonLook& look = buttonLooks[index];
  button.Get<Image>()->SetSprite({look.sprite});
  if (const Ref<Label> caption = button.GetBelow<Label>(Among::All)) {
    caption->color = look.text;
    caption->outlineColor = look.outline;
  }
}

void TabChange(Node& tab, bool isOn) {
  if (const Ref<Label> caption = tab.GetBelow<Label>(Among::All)) {
    caption->color = isOn ? DataType::colorContent : idleTabText;
  }
  tab.Find("Active")->SetShown(isOn);
}

// Puts the old tab just behind the list background and the new one just in front. From A,
// background, B with B active, choosing A gives A, B, background and then B, background, A.
// Choosing the active tab again runs both halves and leaves it in front and white.
void ChangeTab(Node& newTab, Ref<Node>& activeTab, Node& listBackground) {
  SoundManager::PlayUISound(SoundManager::UI::Click);
  // Once a tab is last, its own place no longer shifts the background's.
  if (activeTab) {
    activeTab->MoveToLast();
    activeTab->SetSiblingIndex(listBackground.SiblingIndex());
    SetColor(*activeTab, DataType::colorBlack70);
  }
  // The caller's reference changes here, so the next call knows which tab to put back.
  activeTab = newTab;
  newTab.MoveToLast();
  newTab.SetSiblingIndex(listBackground.SiblingIndex() + 1);
  SetColor(newTab, Colors::white);
}

void Ui3dLShaderChange(Node& model) {
  for (const Ref<Drawable>& drawable : model.GetAllBelow<Drawable>(Among::All)) {
    // Other shadings stay as they are, and a second call finds no Toon left to change.
    if (drawable->shading == Shading::Toon) drawable->shading = Shading::Studio;
  }
}

}  // namespace GlobalMethod
