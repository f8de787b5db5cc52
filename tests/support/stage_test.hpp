// A headless battle with everything that a player gets: the HUD, the cameras, the intro and a small map.
#pragma once

#include "battle/roster/components.hpp"
#include "battle/stage/components.hpp"
#include "battle/stage/control/control_manager.hpp"
#include "battle/stage/hud/ingame_ui.hpp"
#include "battle/stage/state/stage_propertie.hpp"
#include "battle/units/components.hpp"
#include "battle/units/monster_fsm.hpp"
#include "content/preference_keys.hpp"
#include "engine/render/camera.hpp"
#include "engine/services/preferences.hpp"
#include "engine/ui/rect.hpp"
#include "tests/support/game_test.hpp"

// Runs whole battles headless, from an instantiated map to dead enemies and parked server
// requests. The constructor registers the components and sets a one-hero deck and a stage, which a
// test may change before it calls Load or Begin. Begin chains Load, which waits for units, and
// SitOutIntro, which waits for a selected hero; the helpers for enemies, requests and taps then
// work on that running battle. The waits step the world themselves, so battle time passes only
// inside these calls.
class StageTest : public GameTest {
 protected:
  using Mode = Definition::Mode;

  static constexpr int leon = 10001;
  static constexpr int firstStage = 31001;
  // The monsters stand too far off to notice the heroes.
  static constexpr const char* twoAreas = R"(
      <fight-area number="1"><monster id="11001" x="17"/><prop x="0" z="3"/></fight-area>
      <fight-area number="2" last="true"><monster id="11005" x="19" boss="true"/></fight-area>)";

  // Six hero points, 12 apart.
  static constexpr const char* openField = R"(
      <node name="FightArea1">
        <FightArea groundMode="Arena"/>
        <battle-ground width="90" depth="20"/>
        <node name="HeroSpawnPoint">
          <repeat count="6" from="1" as="i"><node name="HeroSpawnPoint$i" pos="${i * 12 - 42} 0 0"/></repeat>
        </node>
      </node>)";

  StageTest() {
    RegisterUnitComponents();
    RegisterRosterComponents();
    RegisterStageComponents();
    SetDeck({1});
    context().SetStageID(firstStage);
  }

  // This body runs before the base destructors, so the listeners still find the world and the
  // tables that GameTest then drops.
  ~StageTest() override { GlobalPropertie::sceneSwitching.Raise(); }

  // Each uid but 0 is a Leon of level 1.
  static void SetDeck(const std::vector<int64_t>& uids) {
    // A 0 keeps its place in the deck but gets no hero record: {1, 0, 2} fills three slots and
    // owns two heroes.
    player().stageHeroUIDs.assign(uids.begin(), uids.end());
    for (const int64_t uid : uids) {
      if (uid != 0) player().heroInfoMap[uid] = {.uID = uid, .iD = leon, .lv = 1};
    }
  }

  void Load(Mode mode, const std::string& areas = twoAreas) {
    context().mode = mode;
    MakeWithParts("<battle-state/><stage-common name='StageCommon'/>" + areas);
    // Any unit of either team ends the wait, so the enemies need not all be there yet.
    ASSERT_TRUE(RunUntil([] { return !MonsterFSM::All().empty(); }));
  }

  // Until the player has the controls.
  void SitOutIntro() {
    // No hero is selected while the intro runs; the wait fails the test after ten seconds of game
    // time.
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(hero()); }));
    RunFrames(2);
  }

  void Begin(Mode mode = Mode::Stage, const std::string& areas = twoAreas) {
    Load(mode, areas);
    SitOutIntro();
  }

  static StagePropertie& stage() { return *StagePropertie::instance; }
  static ControlManager& control() { return *ControlManager::instance; }
  static Ref<MonsterFSM> hero() { return ControlManager::SelectedHero(); }

  static std::vector<Ref<MonsterFSM>> Enemies() {
    // A copy, so that the filter leaves the game's own list of units alone.
    auto units = MonsterFSM::All();
    std::erase_if(units, [](const auto& unit) { return unit->tag() != keys::EnemyTeam; });
    return units;
  }

  void KillEnemies() {
    const auto blow =
        std::make_shared<AttackAttribute>(AttackAttribute{.attacker = hero(), .currentRealDamage = 10'000'000});
    // Enemies() is a snapshot, so a death cannot disturb the loop. Each enemy is struck once; one
    // that spawns later is not hit, yet still holds up the wait below.
    for (const auto& enemy : Enemies()) enemy->OnDirectDamage(blow);
    ASSERT_TRUE(RunUntil([] { return Enemies().empty(); }));
  }

  // The one request of its kind, which no second may follow.
  template <class Request>
  Request AwaitRequest() {
    // EXPECT, because ASSERT cannot leave a function that returns a value. Without any request,
    // at(0) below throws and ends the test.
    EXPECT_TRUE(RunUntil([] { return !Requests<Request>().empty(); }));
    // Gives a mistaken second request a second in which to show itself before the count.
    RunSeconds(1);
    EXPECT_THAT(Requests<Request>(), testing::SizeIs(1));
    return Requests<Request>().at(0);
  }

  // The path starts at the HUD's root and must exist, as the result is dereferenced unchecked.
  static Node& Hud(std::string_view path) { return *IngameUI::instance->node().Find(path); }
  static std::string HudText(std::string_view path) { return Hud(path).Get<Label>()->text(); }

  void TapScreen(Vec2 point) {
    Input::Inject::PointerDown(point);
    Input::Inject::PointerUp(point);
    RunFrames(2);
  }
  void TapHud(std::string_view path) { TapScreen(Hud(path).Get<Rect>()->WorldBounds().center()); }
  void TapField(Vec3 point) { TapScreen(Camera::Main()->WorldToScreen(point)); }
};
