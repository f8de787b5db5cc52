/*
 * Registers the component classes of the battle stage with the engine in one function. Each entry
 * is a template call on the class itself, so a new component needs both its header among the
 * includes and a line in the function. The stage headers only forward-declare engine types such as
 * Image, Label, Camera and Animator; the engine includes here bring in their definitions for any
 * template that needs the complete type.
 */
#include "battle/stage/components.hpp"

#include "battle/stage/areas/fight_area.hpp"
#include "battle/stage/areas/monster_list_spawner.hpp"
#include "battle/stage/areas/monster_spawner.hpp"
#include "battle/stage/areas/next_area_gate.hpp"
#include "battle/stage/buttons/btn_hero.hpp"
#include "battle/stage/buttons/btn_regen.hpp"
#include "battle/stage/buttons/btn_skill.hpp"
#include "battle/stage/buttons/btn_skill_group.hpp"
#include "battle/stage/buttons/in_game_menu_btn_group.hpp"
#include "battle/stage/camera/in_game_camara.hpp"
#include "battle/stage/camera/side_cameras.hpp"
#include "battle/stage/camera/vyr_sound_listener.hpp"
#include "battle/stage/control/control_manager.hpp"
#include "battle/stage/control/joystick.hpp"
#include "battle/stage/control/move_mark.hpp"
#include "battle/stage/control/multi_select_drag.hpp"
#include "battle/stage/control/navigation_arrow.hpp"
#include "battle/stage/control/nearest_enemy_mark.hpp"
#include "battle/stage/control/show_attack_range.hpp"
#include "battle/stage/control/vyr_joystick.hpp"
#include "battle/stage/hud/fps_display_script.hpp"
#include "battle/stage/hud/get_item_ui.hpp"
#include "battle/stage/hud/get_notify.hpp"
#include "battle/stage/hud/hp_bar.hpp"
#include "battle/stage/hud/in_game_text.hpp"
#include "battle/stage/hud/ingame_guide_text.hpp"
#include "battle/stage/hud/ingame_ui.hpp"
#include "battle/stage/hud/menu_window.hpp"
#include "battle/stage/hud/object_controll.hpp"
#include "battle/stage/hud/play_time_group.hpp"
#include "battle/stage/hud/stage_init_direction.hpp"
#include "battle/stage/hud/target_hp_ui.hpp"
#include "battle/stage/modes/gw_monster_spawner.hpp"
#include "battle/stage/modes/mineral.hpp"
#include "battle/stage/modes/mineral_spawner.hpp"
#include "battle/stage/modes/survival_monster_spawner.hpp"
#include "battle/stage/modes/user_score_ui.hpp"
#include "battle/stage/result/arena_result_window.hpp"
#include "battle/stage/result/guild_war_result_window.hpp"
#include "battle/stage/result/stage_result.hpp"
#include "battle/stage/result/stage_result_hero_icon.hpp"
#include "battle/stage/state/spawn_point.hpp"
#include "battle/stage/state/stage_propertie.hpp"
#include "engine/animation/animator.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/opacity.hpp"
#include "engine/ui/slider.hpp"

void RegisterStageComponents() {
  RegisterComponent<FightArea>();
  RegisterComponent<MonsterListSpawner>();
  RegisterComponent<MonsterSpawner>();
  RegisterComponent<MonsterSpawnerDelay>();
  RegisterComponent<NextAreaGate>();
  RegisterComponent<BtnHero>();
  RegisterComponent<BtnHeroGroup>();
  RegisterComponent<BtnRegen>();
  RegisterComponent<BtnSkill>();
  // This class, BtnDodgeJump and BtnSkillGroup share the header btn_skill_group.hpp, but each
  // still needs an entry of its own. The group holds the other two as typed children and looks up
  // its BtnSkill nodes by type and name.
  RegisterComponent<BtnDefaultAttack>();
  RegisterComponent<BtnDodgeJump>();
  RegisterComponent<BtnSkillGroup>();
  RegisterComponent<InGameMenuBtnGroup>();
  RegisterComponent<InGameCamara>();
  // DirectionCamera and MiniMapCamera both come from side_cameras.hpp. They are independent
  // components, so registering one does not cover the other.
  RegisterComponent<DirectionCamera>();
  RegisterComponent<MiniMapCamera>();
  RegisterComponent<VyrSoundListener>();
  RegisterComponent<ControlManager>();
  RegisterComponent<Joystick>();
  RegisterComponent<UJoystick>();
  RegisterComponent<MoveMark>();
  RegisterComponent<MultiSelectDrag>();
  RegisterComponent<NavigationArrow>();
  RegisterComponent<NearestEnemyMark>();
  RegisterComponent<ShowAttackRange>();
  RegisterComponent<VyrJoystick>();
  RegisterComponent<FPSDisplayScript>();
  RegisterComponent<GetItemUI>();
  RegisterComponent<GetNotify>();
  RegisterComponent<HpBar>();
  RegisterComponent<InGameText>();
  RegisterComponent<InGameBonusText>();
  RegisterComponent<IngameGuideText>();
  RegisterComponent<IngameStartText>();
  RegisterComponent<IngameUI>();
  RegisterComponent<MenuWindow>();
  RegisterComponent<ObjectControll>();
  RegisterComponent<PlayTimeGroup>();
  RegisterComponent<StageInitDirection>();
  RegisterComponent<TargetHpUI>();
  RegisterComponent<MineDropItem>();
  RegisterComponent<Mineral>();
  RegisterComponent<MineralSpawner>();
  RegisterComponent<SurvivalMonsterSpawner>();
  RegisterComponent<UserScoreBox>();
  RegisterComponent<UserScoreUI>();
  RegisterComponent<ArenaResultWindow>();
  RegisterComponent<GwMonsterSpawner>();
  RegisterComponent<GuildWarResultWindow>();
  RegisterComponent<StageResult>();
  RegisterComponent<StageResultHeroIcon>();
  RegisterComponent<SpawnPoint>();
  RegisterComponent<StagePropertie>();
}
