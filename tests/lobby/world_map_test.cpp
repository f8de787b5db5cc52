/*
 * Drives the hunt window's stage map from a player state that the tests write themselves. They put
 * stage records, saved preferences and context ids in place, then have the window draw itself
 * through Init or the lobby's button. What they read back is which stages are playable, where the
 * two markers stand and which area is in view. After a change to the records a test calls Init
 * again before it checks the effect.
 */
#include "engine/services/preferences.hpp"
#include "engine/ui/image.hpp"
#include "lobby/map/hunt_window.hpp"
#include "lobby/map/stage_button.hpp"
#include "tests/support/lobby_test.hpp"

using Definition::Difficulty;

namespace {

class WorldMap : public LobbyTest {
 protected:
  static HuntWindow& map() { return *HuntWindow::instance; }
  static StageButton& Stage(int number) { return *map().stageButtons.at(number - 1); }

  // Both ends are included. Each record is replaced whole, so quest flags have to be set after
  // this call, or they are lost.
  static void Clear(int firstID, int lastID) {
    for (int id = firstID; id <= lastID; ++id) player().stageInfoMap[id] = {.stageID = id, .result = 1};
  }

  // The number of the stage that the marker stands on; 0 while it is hidden.
  static int StageUnder(std::string_view marker) {
    for (const auto& button : map().stageButtons) {
      // Asking first whether the marker is shown keeps the place where a hidden marker was left
      // from counting as a stage.
      if (IsShown(marker) && glm::distance(button->node().position(), World::Find(marker)->position()) < 1) {
        return button->stageAttribute->stageNumber;
      }
    }
    return 0;
  }
};

TEST_F(WorldMap, ClearedStagesAndTheNextOneArePlayable) {
  Clear(34001, 34001);  // a dungeon, which opens nothing
  Clear(31001, 31002);
  player().stageInfoMap[31002].isCompleteQuests = std::vector{1, 0, 1, 1};
  map().Init(0, "");
  EXPECT_TRUE(Stage(1).isPlayable && Stage(3).isPlayable);
  EXPECT_EQ(Stage(2).node().Find<Image>("StageQuestIcon")->sprite(), map().stageQuestIcons[2]);

  Tap("Stage4");
  EXPECT_FALSE(IsShown("StageInfoWindow"));
  Tap("Stage3");
  EXPECT_EQ(TextOf("StageInfoWindow/Title"), "3 Stage");
}

TEST_F(WorldMap, TheDifficultyIsTheirsWhoClearedTenStages) {
  Preferences::SetString("ActiveDifficulty", "Hard");
  // Nine cleared stages are one too few, so the saved "Hard" must give way to Normal and the
  // button stays hidden.
  Clear(31001, 31009);
  map().Init(0, "");
  EXPECT_EQ(map().difficulty, Difficulty::Normal);
  EXPECT_FALSE(IsShown("BtnDifficult"));

  Clear(31010, 31010);
  // With the tenth stage cleared the saved "Hard" takes effect: the first button now leads to
  // 32001, and the second is closed because no hard stage has been cleared.
  map().Init(0, "");
  EXPECT_EQ(Stage(1).difficultStageId, 32001);
  EXPECT_FALSE(Stage(2).isPlayable);

  Tap("BtnDifficult");
  Tap("BtnNormal");
  EXPECT_TRUE(Stage(11).isPlayable);
  EXPECT_EQ(Preferences::GetString("ActiveDifficulty"), "Normal");
  EXPECT_FALSE(IsShown("DifficultPopUp"));
}

TEST_F(WorldMap, TheMarkersShowTheNewStageOrElseTheLastOne) {
  map().Init(0, "");
  EXPECT_EQ(StageUnder("MapNewIcon"), 1);

  Clear(31001, 31003);
  map().Init(0, "");
  EXPECT_EQ(StageUnder("MapNewIcon"), 4);
  EXPECT_EQ(StageUnder("MapSelectArrow"), 0);
  Tap("Stage2");
  PressKey(Key::Escape);
  RunSeconds(0.5f);
  map().MessageClose();
  map().Init(0, "");
  EXPECT_EQ(StageUnder("MapNewIcon"), 4);
  EXPECT_EQ(StageUnder("MapSelectArrow"), 2) << "the stage opened last";

  // A record for stage 4, even one that names no result, ends its time as the new stage.
  player().stageInfoMap[31004] = {.stageID = 31004};
  context().lastStageID = 31003;
  map().Init(0, "");
  EXPECT_EQ(StageUnder("MapNewIcon"), 0);
  EXPECT_EQ(StageUnder("MapSelectArrow"), 3);

  context().newStageID = 31004;
  map().Init(0, "");
  EXPECT_EQ(StageUnder("MapSelectArrow"), 0);
}

TEST_F(WorldMap, ARequestedBubbleLastsUntilTheNextRefresh) {
  map().Init(31013, "MonsterIconGoblin");
  EXPECT_EQ(map().chapter, 2);
  EXPECT_TRUE(IsShown("Stage13/StageBubble"));
  EXPECT_FALSE(IsShown("Stage12/StageBubble"));
  map().MessageChangeDifficult(0);
  EXPECT_FALSE(IsShown("Stage13/StageBubble"));
}

TEST_F(WorldMap, TheAreaFollowsArrowsAndDragsAndIsRemembered) {
  // An index of 7 lies beyond the last area, and the map must open on the first one instead.
  Preferences::SetInt("mapPointIndex", 7);
  Tap("BtnHunter");
  EXPECT_FALSE(IsShown("BtnPreviousArea"));
  for (int presses = 0; presses < 5; ++presses) {
    map().MessageMoveNextArea();
    RunFrames(5);
  }
  RunSeconds(1.1f);
  EXPECT_EQ(map().chapter, 5);
  EXPECT_NEAR(World::Find("Temple")->position().x, 0, 0.1);
  EXPECT_FALSE(IsShown("BtnNextArea"));

  Input::Inject::PointerDown({-500, -300});
  // Holding the pointer at 500 for the last moves brings it to rest before the release.
  for (const int x : {-400, 0, 500, 500, 500}) {
    Input::Inject::PointerMove({x, -300});
    RunFrames(10);
  }
  Input::Inject::PointerUp({500, -300});
  RunFrames(2);
  EXPECT_EQ(TextOf("ChapterText"), "Sunscar Desert");

  EnterLobby();
  Tap("BtnHunter");
  EXPECT_EQ(map().chapter, 4);
  EXPECT_NEAR(World::Find("Desert")->position().x, 0, 0.1);
}

}  // namespace
