/*
 * Places the two map markers by searching the stage buttons of `HuntWindow`. Both hide first and
 * show again only when a matching button is found. They read the window's `difficulty`,
 * `enableStageNumber` and button ids, so the window must refresh its buttons before calling either
 * `Init`.
 */
#include "lobby/map/map_markers.hpp"

#include "content/global_propertie.hpp"
#include "content/tables/global_data.hpp"
#include "lobby/map/hunt_window.hpp"
#include "lobby/map/stage_button.hpp"
#include "net/server_message.hpp"

namespace {

const StageAttribute& RowOf(int stageID) { return GlobalData::instance->StageAttributeMap(stageID); }

bool HasUnclearedStage() {
  return std::ranges::any_of(ServerMessage::instance->stageInfoMap,
                             [](const auto& stage) { return stage.second.result == 0; });
}

// Shows the marker on the last button that matches, and says whether there is one.
bool StandOn(Node& marker, std::predicate<const StageButton&> auto matches) {
  for (const Ref<StageButton>& button : HuntWindow::instance->stageButtons | std::views::reverse) {
    if (!matches(*button)) continue;
    marker.Show();
    marker.SetPosition(button->node().position());
    return true;
  }
  return false;
}

bool StandOnNumber(Node& marker, int stageNumber) {
  // Compares stage numbers, not ids, since a stage keeps its number across difficulties while each
  // difficulty has its own row.
  return StandOn(marker, [&](const StageButton& button) { return RowOf(button.stageId).stageNumber == stageNumber; });
}

}  // namespace

bool MapNewIcon::Init() {
  node().Hide();
  if (HasUnclearedStage()) return false;

  int lastID = 0;
  for (const auto& [id, record] : ServerMessage::instance->stageInfoMap) {
    // The last record of this difficulty in the map's order wins; if its stage number is 12, the
    // marker goes to 13.
    if (RowOf(id).difficulty == HuntWindow::instance->difficulty) lastID = id;
  }
  StandOnNumber(node(), RowOf(lastID).stageNumber + 1);
  return true;
}

Definition::Difficulty MapNewIcon::GetNewStageDifficulty() {
  if (HasUnclearedStage()) return HuntWindow::instance->difficulty;
  const auto& records = ServerMessage::instance->stageInfoMap;
  return RowOf(records.empty() ? 0 : records.back().first).difficulty;
}

void MapSelectArrow::Init(int selectStageID) {
  node().Hide();
  // While a new stage is pending, the arrow stays hidden.
  if (GlobalPropertie::instance->newStageID != 0) return;

  const int id = selectStageID != 0 ? selectStageID : GlobalPropertie::instance->lastStageID;
  // The id may name the row of the shown difficulty, so that is tried first, then the button's own
  // id, then the next stage to play. Zero is excluded here because `difficultStageId` is 0 on
  // buttons without a counterpart in this difficulty.
  if (id != 0 && StandOn(node(), [id](const StageButton& button) { return button.difficultStageId == id; })) return;
  if (StandOn(node(), [id](const StageButton& button) { return button.stageId == id; })) return;
  StandOnNumber(node(), HuntWindow::instance->enableStageNumber);
}
