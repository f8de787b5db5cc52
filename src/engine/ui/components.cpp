/*
 * Registers the interface's components by type, in one function that has to run before the first
 * template that uses one of them is read.
 */
#include "engine/ui/components.hpp"

#include "engine/reflect/register.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/mask.hpp"
#include "engine/ui/opacity.hpp"
#include "engine/ui/rect_trigger.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text_input.hpp"

void RegisterUiWidgets() {
  // Rect alone is given a spelling here; the types below take the default one.
  RegisterComponent<Rect>(ComponentType::Spelling::NodeAttributes);
  RegisterComponent<Canvas>();
  RegisterComponent<Image>();
  RegisterComponent<Label>();
  RegisterComponent<Button>();
  RegisterComponent<Slider>();
  RegisterComponent<TextInput>();
  RegisterComponent<ScrollView>();
  RegisterComponent<RowLayout>();
  RegisterComponent<ColumnLayout>();
  RegisterComponent<GridLayout>();
  RegisterComponent<Mask>();
  RegisterComponent<Opacity>();
  RegisterComponent<RectTrigger>();
}
