// A headless battle on a flat field, with the real tables, characters and pools, and without a HUD or an intro.
#pragma once

#include "battle/roster/components.hpp"
#include "battle/stage/areas/spawning.hpp"
#include "battle/stage/components.hpp"
#include "battle/stage/control/control_manager.hpp"
#include "battle/stage/state/stage_propertie.hpp"
#include "battle/units/battle_methods.hpp"
#include "battle/units/components.hpp"
#include "battle/units/monster_attack.hpp"
#include "battle/units/monster_fsm.hpp"
#include "tests/support/game_test.hpp"

class BattleTest : public GameTest {
 protected:
  using Unit = Ref<MonsterFSM>;
  using State = MonsterFSM::State;

  BattleTest() {
    RegisterUnitComponents();
    RegisterRosterComponents();
    RegisterStageComponents();
    OpenField();
  }

  ~BattleTest() override { GlobalPropertie::sceneSwitching.Raise(); }

  // Throws the battle away and opens an empty one, with the clock at 0.
  void Reopen(uint64_t seed) {
    GlobalPropertie::sceneSwitching.Raise();
    world.emplace();
    Random::Seed(seed);
    OpenGame();
    OpenField();
  }

  static void SetMode(Definition::Mode mode) { context().mode = mode; }

  static int IdOf(std::string_view name) {
    const auto& rows = GlobalData::instance->monsterAttributes;
    const auto row = std::ranges::find(rows, name, &MonsterAttribute::name);
    return row == rows.end() ? throw std::invalid_argument("no character is named " + std::string(name)) : row->id;
  }

  // A unit that is placed and registered, but not woken. One of the player's gets a hero record of level 1.
  Unit Place(std::string_view name, const std::string& team, Vec3 at = Vec3(0), bool isBoss = false) {
    const int64_t uid = nextUid++;
    if (team == keys::MyTeam) {
      player().heroInfoMap.try_emplace(uid, MsgStruct::HeroInfo{.uID = uid, .iD = IdOf(name), .lv = 1});
    }
    return StagePropertie::instance->SpawnHero(IdOf(name), uid, at, team, isBoss);
  }

  // These fight by themselves.
  Unit Hero(std::string_view name, Vec3 at = Vec3(0)) { return Woken(Place(name, keys::MyTeam, at)); }
  Unit Enemy(std::string_view name, Vec3 at, bool isBoss = false) {
    return Woken(Place(name, keys::EnemyTeam, at, isBoss));
  }

  // A sturdy unit without defence, dodge or state. It does nothing until a hit staggers it or a test sets its state.
  Unit Dummy(std::string_view name, const std::string& team, Vec3 at = Vec3(0)) {
    const Unit unit = Place(name, team, at);
    static_cast<DefensiveStats&>(*unit) = {.maxHp = dummyHp};
    unit->currentHP = dummyHp;
    unit->Init();
    return unit;
  }

  // Puts the hero under the player's hand.
  static void Select(const Unit& hero, ControlMode mode = ControlMode::JoyPad) {
    ControlManager::instance->selectedHero = hero;
    ControlManager::instance->_controlMode = mode;
  }

  // Rolls the record and lands it as a skill, from its attacker or else from the left.
  static void Strike(const Unit& victim, AttackAttribute hit) {
    const Vec3 from = hit.attacker ? hit.attacker->position() : victim->position() - Axis::right;
    victim->OnDamage(false, GlobalMethod::CurrentDamage(std::make_shared<AttackAttribute>(std::move(hit))), from);
  }

  static constexpr int dummyHp = 10000;
  int64_t nextUid = 1;

 private:
  static Unit Woken(Unit unit) {
    WakeUp(unit);
    return unit;
  }

  void OpenField() {
    nextUid = 1;
    SetMode(Definition::Mode::Stage);
    Make(R"(<NavGround size="60 60"/>
            <node name="Ground" tag="Ground" layer="Ground"><BoxCollider center="0 -0.5 0" size="60 1 60"/></node>
            <node name="WorldCanvas" scale="0.015"><Canvas space="World"/></node>
            <node><StagePropertie/><ControlManager/></node>)");
    Instantiate(Template{"BattlePools"});
    // Disabled before their first frame, these hold the battle's state but run no intro.
    StagePropertie::instance->SetEnabled(false);
    ControlManager::instance->SetEnabled(false);
    ControlManager::instance->isStart = true;
  }
};
