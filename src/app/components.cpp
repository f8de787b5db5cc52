/*
 * Registers components module by module, the engine's first, then GlobalUI directly, since none of
 * the calls above it covers the app's own root window.
 */
#include "app/components.hpp"

#include "app/global_ui.hpp"
#include "battle/roster/components.hpp"
#include "battle/stage/components.hpp"
#include "battle/units/components.hpp"
#include "content/components.hpp"
#include "engine/components.hpp"
#include "engine/reflect/register.hpp"
#include "heroes/components.hpp"
#include "lobby/components.hpp"
#include "net/components.hpp"
#include "shop/components.hpp"
#include "social/components.hpp"
#include "ui/components.hpp"

// Game calls this before it makes the world and loads the title scene.
void RegisterGameComponents() {
  RegisterEngineComponents();
  RegisterNetComponents();
  RegisterContentComponents();
  RegisterSharedUiComponents();
  RegisterUnitComponents();
  RegisterRosterComponents();
  RegisterStageComponents();
  RegisterLobbyComponents();
  RegisterHeroComponents();
  RegisterSocialComponents();
  RegisterShopComponents();
  RegisterComponent<GlobalUI>();
}
