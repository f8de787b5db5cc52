/*
 * Creates the tooltip at the first opening, then shows and hides that same copy. It hangs under a
 * canvas above this node, not under the node itself, so it is destroyed here explicitly.
 */
#include "ui/widgets/text_tool_tip.hpp"

#include "content/global_propertie.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/label.hpp"

namespace {

constexpr float sideways = 185;  // towards the middle of the screen
constexpr float upwards = 60;

}  // namespace

void TextToolTip::SetInfo(std::string message, Vec3 offset) {
  toolTipMessage = std::move(message);
  addPosition = offset;
}

void TextToolTip::OpenToolTip() {
  if (!textToolTipGo) {
    const Vec3 here = node().position();
    // Left of zero it moves right, otherwise left: x = -300 gives -115, and 300 gives 115, before
    // the added offset.
    const Vec3 place = here + Vec3(here.x < 0 ? sideways : -sideways, upwards, 0) + addPosition;
    textToolTipGo =
        Instantiate(GlobalPropertie::instance->textToolTip, place, noRotation, node().GetAbove<Canvas>()->node());
  }
  textToolTipGo->Find<Label>("ShowText")->SetText(toolTipMessage);
  textToolTipGo->Show();
}

void TextToolTip::CloseToolTip() {
  if (textToolTipGo) textToolTipGo->Hide();
}

void TextToolTip::OnDestroy() {
  if (textToolTipGo) textToolTipGo->Destroy();
}
