/*
 * Registers the main scene hero and the deck screen's components one by one, then calls
 * RegisterGrowthComponents to add the growth ones.
 */
#include "heroes/components.hpp"

#include "engine/reflect/register.hpp"
#include "heroes/deck/select_hero_item.hpp"
#include "heroes/deck/select_hero_window.hpp"
#include "heroes/deck/send_ui_message.hpp"
#include "heroes/growth_components.hpp"
#include "heroes/models/main_scene_hero.hpp"

void RegisterHeroComponents() {
  RegisterComponent<MainSceneHero>();
  RegisterComponent<SelectHeroWindow>();
  RegisterComponent<SelectHeroItem>();
  RegisterComponent<SendUIMessage>();
  RegisterGrowthComponents();
}
