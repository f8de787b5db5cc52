/*
 * Controls the world map: which difficulty is played, which area is in view and how the stage
 * buttons look. `Init` is the way in; it settles the difficulty, then the area, then the buttons,
 * and places the markers last. That order matters because buttons and markers read `difficulty`
 * and `enableStageNumber`, which `SetDifficulty` computes from the server's stage records. The
 * area and the chosen difficulty are kept in `Preferences`, so the map reopens where the player
 * left it.
 */
#include "lobby/map/hunt_window.hpp"

#include "base/format.hpp"
#include "content/tables/global_data.hpp"
#include "engine/services/preferences.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/scroll_view.hpp"
#include "lobby/hud/main_scene_ui.hpp"
#include "lobby/map/map_markers.hpp"
#include "lobby/map/stage_button.hpp"
#include "net/requests/guild.hpp"
#include "net/server_message.hpp"
#include "ui/dialogs/confirm_box.hpp"
#include "ui/text/localization.hpp"
#include "ui/text/vocabulary.hpp"

using Definition::Difficulty;

namespace {

constexpr const char* difficultyKey = "ActiveDifficulty";
constexpr const char* mapPointKey = "mapPointIndex";

// The order carries meaning: a name's position plus one is its area index, so "Desert" at position
// 3 is area 4. The names must equal those of the trigger nodes that `OnRectEnter` receives.
constexpr std::array<std::string_view, HuntWindow::LAST_MAP_INDEX> areaNames{"Forest", "WetForest", "DarkLand",
                                                                             "Desert", "Temple"};
constexpr int stagesPerArea = 10;
constexpr int clearsToChooseDifficulty = 10;
constexpr int firstDungeonStageNumber = 100;
constexpr float glideSeconds = 1;

struct ButtonLook {
  Color image;
  Color text;
};

// By `ButtonState`.
constexpr std::array<ButtonLook, 3> buttonLooks{{
    {Colors::white, Color::Bytes(255, 229, 189)},
    {Colors::white, Color::Bytes(255, 255, 255, 171)},
    {Color::Bytes(133, 133, 133), Color::Bytes(255, 255, 255, 39)},
}};

// Joins the server's records to their table rows, keeping only those with result 1. The pointers
// lead into the `GlobalData` table, so they must not outlive it.
std::vector<const StageAttribute*> ClearedStages() {
  std::vector<const StageAttribute*> rows;
  for (const auto& [id, record] : ServerMessage::instance->stageInfoMap) {
    if (record.result == 1) rows.push_back(&GlobalData::instance->StageAttributeMap(id));
  }
  return rows;
}

}  // namespace

HuntWindow::HuntWindow() : difficultText(this, "BtnDifficult/DifficultText"), chapterText(this, "Title/ChapterText") {}

void HuntWindow::OnAttach() {
  instance = this;
  stageButtons = node().GetAllBelow<StageButton>(Among::All);
  // Areas count from 1, matching the node names `Point1` to `Point5`.
  for (int index = 1; index <= LAST_MAP_INDEX; ++index) {
    mapPointMap[index] = {index, node().Find(Format("MapPointGroup/Point{0}", index))};
  }
}

void HuntWindow::OnShow() {
  node().SetLocalScale(1);  // a tap on the dimmer may have shrunk it
  GlobalMethod::OpenFunc(node(), false);
  VyrWindow::OnShow();
}

void HuntWindow::MessageClose() {
  GlobalMethod::CloseFunc(node(), false);
  // Clears the lobby's `isWindowOn`, which would otherwise stay set until the next press.
  MainSceneUI::instance->CloseWindow();
}

void HuntWindow::Init(int selectStageID, const std::string& bubbleIconName) {
  node().Show();
  difficultPopUp->Hide();
  // With 9 regular stages cleared the map is forced to Normal, whatever was saved; from 10 on the
  // saved choice applies. The forced value is not written back to the preferences.
  const bool mayChoose = GetStageClearCount() >= clearsToChooseDifficulty;
  btnDifficult->SetShown(mayChoose);
  SetDifficulty(mayChoose ? LoadDifficulty() : Difficulty::Normal);
  MoveMapPoint(LoadMapPoint(selectStageID), true, true);
  RefreshAllStageButton(selectStageID, bubbleIconName);
  // While the new stage is marked, the arrow stays on the stage opened last.
  if (!MapNewIcon::instance->Init()) MapSelectArrow::instance->Init(selectStageID);
  opened.Raise();

  const PlayerState& player = *ServerMessage::instance;
  // Asks for the guild only if the player belongs to one and its details have not arrived yet.
  if (player.guildUserInfo.guildUID != 0 && player.guildInfo.uid == 0) ServerMessage::RequestGuildInfo();
}

void HuntWindow::RefreshAllStageButton(int selectStageID, const std::string& bubbleIconName) {
  for (const Ref<StageButton>& button : stageButtons) {
    button->RefreshInfo(difficulty);
    // Has to follow `RefreshInfo`, which sets or hides the bubble from the table and would undo
    // this one. An empty name leaves the button as it was refreshed.
    if (button->stageId == selectStageID) button->SetBubbleIcon(bubbleIconName);
  }
  buttonsRefreshed.Raise();
}

int HuntWindow::GetStageClearCount() {
  return static_cast<int>(
      std::ranges::count(ClearedStages(), Definition::StageType::Stage, &StageAttribute::stageType));
}

int HuntWindow::SetEnableStage(Difficulty difficulty) {
  // Takes the highest cleared number plus one, not the first gap. Clearing 1, 2, 5 and 101 gives
  // 6, as numbers from 100 up are left out; with nothing cleared the result is 1.
  int lastCleared = 0;
  for (const StageAttribute* row : ClearedStages()) {
    if (row->difficulty != difficulty || row->stageNumber >= firstDungeonStageNumber) continue;
    lastCleared = std::max(lastCleared, row->stageNumber);
  }
  return lastCleared + 1;
}

HuntWindow::MapPoint HuntWindow::LoadMapPoint(int selectStageID) const {
  // Ten stages make an area: stage 10 gives (10 - 1) / 10 + 1 = 1 and stage 11 gives 2. Without a
  // selected stage, the saved area is used.
  const int index = selectStageID == 0
                        ? Preferences::GetInt(mapPointKey)
                        : (GlobalData::instance->StageAttributeMap(selectStageID).stageNumber - 1) / stagesPerArea + 1;
  // An index without an area falls back to the first: stage 51 would give 6, which is not in the
  // map.
  return mapPointMap.at(mapPointMap.contains(index) ? index : 1);
}

void HuntWindow::MoveMapPoint(const MapPoint& mapPoint, bool isImmediately, bool isMove) {
  currentMapPoint = mapPoint;
  chapter = mapPoint.index;
  chapterText->SetText(Localization(Format("Stage/ChapterTitle{0}", chapter)));
  Preferences::SetInt(mapPointKey, chapter);
  btnPreviousArea->SetShown(chapter != 1);
  btnNextArea->SetShown(chapter != LAST_MAP_INDEX);
  // Without `isMove` only the title, the saved area and the arrow buttons follow; the map itself
  // stays where the player scrolled it.
  if (!isMove) return;

  // The previous glide and the scroll view's own motion must end first, or they would keep moving
  // the map away from the new target.
  glide.Cancel();
  worldMapTr->GetAbove<ScrollView>()->StopMoving();
  Rect::SettleAll();
  const Vec3 target = mapPoint.mapPosition->position();
  if (isImmediately) {
    worldMapTr->SetPosition(target);
  } else {
    glide = Tween::Move(worldMapTr, target, glideSeconds).Eased(Ease::OutQuad);
  }
}

void HuntWindow::GlideTo(int index) {
  // Steps past either end are ignored: "previous" from area 1 asks for 0, which has no entry.
  if (mapPointMap.contains(index)) MoveMapPoint(mapPointMap.at(index), false, true);
}

// A glide has named its goal already, so only the player's own scrolling is followed.
void HuntWindow::OnRectEnter(RectTrigger& area) {
  const auto found = std::ranges::find(areaNames, area.node().name);
  if (found == areaNames.end() || glide.IsRunning()) return;
  MoveMapPoint(mapPointMap.at(static_cast<int>(found - areaNames.begin()) + 1), false, false);
}

Difficulty HuntWindow::LoadDifficulty() {
  // A missing or unknown name counts as Normal.
  return ParseEnum<Difficulty>(Preferences::GetString(difficultyKey)).value_or(Difficulty::Normal);
}

void HuntWindow::SetDifficulty(Difficulty chosen) {
  difficulty = chosen;
  difficultText->SetText(GlobalMethod::DifficultToString(difficulty));
  // Depends on the difficulty, so it is recomputed with it. Buttons show the new value only after
  // `RefreshAllStageButton`.
  enableStageNumber = SetEnableStage(difficulty);
}

void HuntWindow::MessageChangeDifficult(int difficult) {
  // `difficult` is the number of a `Difficulty` enumerator. It is applied before the refresh below
  // because buttons and markers read the window's fields, and it is saved by name, not by number.
  SetDifficulty(static_cast<Difficulty>(difficult));
  Preferences::SetString(difficultyKey, EnumName(difficulty));
  RefreshAllStageButton(0, "");
  MapNewIcon::instance->Init();
  MapSelectArrow::instance->Init(0);
  difficultPopUp->Hide();
}

void HuntWindow::MessageShowDifficultPopup() {
  SetDifficultButton();
  difficultPopUp->SetShown(!difficultPopUp->IsShown());
}

void HuntWindow::SetDifficultButton() {
  if (difficulty == Difficulty::Ellite) return;
  SetButtonState(*btnNromal, difficulty == Difficulty::Normal ? ButtonState::Enable : ButtonState::Disable);
  SetButtonState(*btnHard, difficulty == Difficulty::Hard ? ButtonState::Enable : ButtonState::Disable);
}

void HuntWindow::SetButtonState(Node& button, ButtonState state) {
  // The enumerator's value is the index, so `buttonLooks` must keep the order of `ButtonState`.
  const ButtonLook& look = buttonLooks[static_cast<size_t>(state)];
  Label& caption = *button.GetBelow<Label>(Among::All);
  button.Get<Image>()->color = look.image;
  caption.color = look.text;
  caption.outlined = state == ButtonState::Enable;
  // `Disable` only dims the button, which can still be pressed to switch over; `NotAvailable`
  // alone blocks it.
  button.Get<Button>()->SetEnabled(state != ButtonState::NotAvailable);
}

void HuntWindow::MessageEnterRaid() {
  if (ServerMessage::IsContentEnabled("EnableBossRaid")) return;
  ConfirmBox::Notify(Localization("ConfirmBox/보스레이드_열수없음"));
}
