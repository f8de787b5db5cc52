/*
 * Registers the component types of the hero, inventory and enchanting windows with the engine, one
 * call for each type. It keeps no state and creates no window. A new component type for these
 * windows needs its own line here.
 */
#include "heroes/growth_components.hpp"

#include "engine/reflect/register.hpp"
#include "heroes/awake/hero_awake_buy_window.hpp"
#include "heroes/detail/equip_slots.hpp"
#include "heroes/detail/hero_info_window.hpp"
#include "heroes/detail/hero_info_window_skill.hpp"
#include "heroes/enchant/enchant_item_window.hpp"
#include "heroes/enchant/enchant_rune_window.hpp"
#include "heroes/inventory/inventory_window.hpp"
#include "heroes/inventory/item_sell_ui.hpp"
#include "heroes/obtain/get_hero_window.hpp"
#include "heroes/roster/hero_list_item.hpp"
#include "heroes/roster/heros_tool_tip.hpp"

void RegisterGrowthComponents() {
  RegisterComponent<MenuSound>();

  RegisterComponent<HeroWindow>();
  RegisterComponent<HeroListItem>();
  RegisterComponent<HerosToolTip>();
  RegisterComponent<GetHeroWindow>();

  RegisterComponent<HeroInfoWindow>();
  RegisterComponent<HeroInfoWindowSkill>();
  RegisterComponent<EquipItemSlot>();
  RegisterComponent<EquipRuneSlot>();
  RegisterComponent<HeroAwakeWindow>();
  RegisterComponent<HeroAwakeBuyWindow>();

  // Registering a window does not cover its parts: InventoryWindow builds its rows as ItemListItem
  // and holds two ItemInfoSlotUI panels, and both types have their own line.
  RegisterComponent<InventoryWindow>();
  RegisterComponent<ItemListItem>();
  RegisterComponent<ItemInfoSlotUI>();
  RegisterComponent<ItemSellUI>();
  RegisterComponent<AddedItem>();
  RegisterComponent<EnchantItemWindow>();
  RegisterComponent<EnchantRuneWindow>();
  RegisterComponent<EnchantRuneListItem>();
}
