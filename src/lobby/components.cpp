/*
 * Registers the lobby's component classes by type, grouped into scene, world map, mode entries,
 * quests and tutorial. RegisterLobbyComponents is the single entry point, and has to run before a
 * template that uses one of these classes is created.
 */
#include "lobby/components.hpp"

#include "engine/reflect/register.hpp"
#include "lobby/hud/menu_buttons.hpp"
#include "lobby/hud/money_amount.hpp"
#include "lobby/map/hunt_window.hpp"
#include "lobby/map/map_markers.hpp"
#include "lobby/map/stage_button.hpp"
#include "lobby/modes/components.hpp"
#include "lobby/quests/quest_window.hpp"
#include "lobby/scene/main_scene.hpp"
#include "lobby/stages/monster_tool_tip.hpp"
#include "lobby/stages/raid_ticket_result_window.hpp"
#include "lobby/stages/stage_info_window.hpp"
#include "lobby/tutorial/vyr_tutorial.hpp"

namespace {

// The main scene, its UI, the money display and the menu buttons belong together here.
void RegisterScene() {
  RegisterComponent<MainScene>();
  RegisterComponent<MainSceneUI>();
  RegisterComponent<MoneyAmount>();
  RegisterComponent<BtnMenuGuild>();
  RegisterComponent<BtnMenuHero>();
  RegisterComponent<BtnMenuInventory>();
  RegisterComponent<BtnMenuQuest>();
  RegisterComponent<BtnMenuShop>();
}

void RegisterWorldMap() {
  RegisterComponent<HuntWindow>();
  RegisterComponent<StageButton>();
  RegisterComponent<MapNewIcon>();
  RegisterComponent<MapSelectArrow>();
  RegisterComponent<StageInfoWindow>();
  RegisterComponent<RaidTicketResultWindow>();
  RegisterComponent<MonsterToolTip>();
}

}  // namespace

// A new lobby component needs a line here or in one of the helpers. The mode entries keep their
// own list behind RegisterModeEntryComponents.
void RegisterLobbyComponents() {
  RegisterScene();
  RegisterWorldMap();
  RegisterModeEntryComponents();
  RegisterComponent<QuestWindow>();
  RegisterComponent<QuestItemBox>();
  RegisterComponent<VyrTutorial>();
}
