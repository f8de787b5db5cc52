/*
 * Registers the component classes of the mode entries and the arenas in a single call.
 */
#include "lobby/modes/components.hpp"

#include "engine/reflect/register.hpp"
#include "lobby/arena/arena_info_window.hpp"
#include "lobby/arena/arena_log_window.hpp"
#include "lobby/arena/arena_rank_window.hpp"
#include "lobby/arena/arena_reward_window.hpp"
#include "lobby/arena/elite_arena_info_window.hpp"
#include "lobby/arena/find_battle_user.hpp"
#include "lobby/modes/battle_window.hpp"
#include "lobby/modes/boss_raid.hpp"
#include "lobby/modes/day_of_week_dungeon_button.hpp"
#include "lobby/modes/mine_entry.hpp"
#include "lobby/modes/survival_info_window.hpp"

// A class that templates should be able to name needs its own line here; declaring it with
// VYR_COMPONENT in its header does not add one.
void RegisterModeEntryComponents() {
  RegisterComponent<BattleWindow>();
  RegisterComponent<BossRaidButton>();
  RegisterComponent<BossRaidInfoWindow>();
  RegisterComponent<DayOfWeekDungeonButton>();
  RegisterComponent<MineButton>();
  RegisterComponent<MineInfoWindow>();
  RegisterComponent<RaidTapItem>();
  RegisterComponent<SurvivalInfoWindow>();

  // The box classes in this group have no include under their own names; their declarations arrive
  // with the arena headers above.
  RegisterComponent<ArenaInfoWindow>();
  RegisterComponent<ArenaLogWindow>();
  RegisterComponent<ArenaOpponentBox>();
  RegisterComponent<ArenaRankBox>();
  RegisterComponent<ArenaRankWindow>();
  RegisterComponent<ArenaRewardBox>();
  RegisterComponent<ArenaRewardWindow>();
  RegisterComponent<EliteArenaInfoWindow>();
  RegisterComponent<FindBattleUser>();
  RegisterComponent<VsUserBox>();
}
