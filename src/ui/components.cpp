/*
 * Registers the shared dialogs, reward boxes, tool tips and helper widgets in a single function,
 * which also hands over to the settings' own registration.
 */
#include "ui/components.hpp"

#include "engine/reflect/register.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "ui/dialogs/confirm_box.hpp"
#include "ui/dialogs/continue_window.hpp"
#include "ui/dialogs/input_box.hpp"
#include "ui/dialogs/temp_confirm_box.hpp"
#include "ui/global_method.hpp"
#include "ui/settings/components.hpp"
#include "ui/widgets/get_reward_window.hpp"
#include "ui/widgets/item_slot.hpp"
#include "ui/widgets/item_tool_tip.hpp"
#include "ui/widgets/reward_boxes.hpp"
#include "ui/widgets/set_up.hpp"
#include "ui/widgets/text_tool_tip.hpp"

// Every component is named here by its concrete type, so a new shared one needs both a line in
// this list and its header above. The settings components are listed in
// `RegisterSettingsComponents` instead.
void RegisterSharedUiComponents() {
  RegisterComponent<GlobalMethodHost>();

  RegisterComponent<ConfirmBox>();
  RegisterComponent<ContinueWindow>();
  RegisterComponent<InputBox>();
  RegisterComponent<TempConfirmBox>();

  RegisterSettingsComponents();

  RegisterComponent<AutoEventSystemSetting>();
  RegisterComponent<AutoHide>();
  RegisterComponent<GeneralItemBox>();
  RegisterComponent<GetRewardWindow>();
  RegisterComponent<IconBox>();
  RegisterComponent<ItemSlot>();
  RegisterComponent<ItemToolTip>();
  RegisterComponent<TextToolTip>();
}
