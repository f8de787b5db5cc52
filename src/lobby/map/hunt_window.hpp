// The world map: five areas side by side, with a button for every stage.
#pragma once

#include <array>

#include "engine/time/tween.hpp"
#include "engine/ui/rect_trigger.hpp"
#include "ui/windows/vyr_window.hpp"
#include "wire/definition/modes.hpp"

class Label;
class StageButton;

class HuntWindow : public VyrWindow, public RectTriggerListener {
 public:
  struct MapPoint {
    int index = 0;
    Ref<Node> mapPosition;  // where the map stands while it shows the area
  };
  enum class ButtonState { Enable, Disable, NotAvailable };
  static constexpr int LAST_MAP_INDEX = 5;

  VYR_COMPONENT(HuntWindow, VyrWindow, normalStageSprite, hardStageSprite, elliteStageSprite, btnStageAlpha, bubbleIcon,
                stageQuestIcons, MessageChangeDifficult, MessageShowDifficultPopup, MessageCloseDifficultPopup,
                MessageMovePreviousArea, MessageMoveNextArea, MessageEnterRaid);
  static inline Ref<HuntWindow> instance;

  // For what else stands on the map: mines, dungeons and the raid.
  static inline Signal<> opened;
  static inline Signal<> buttonsRefreshed;  // on opening, and for each new difficulty

  HuntWindow();

  // The button of that stage gets a bubble with the icon.
  void Init(int selectStageID, const std::string& bubbleIconName);
  void RefreshAllStageButton(int selectStageID, const std::string& bubbleIconName);

  static int GetStageClearCount();
  // The number of the next stage to play.
  static int SetEnableStage(Definition::Difficulty difficulty);
  static Definition::Difficulty LoadDifficulty();
  MapPoint LoadMapPoint(int selectStageID) const;
  void MoveMapPoint(const MapPoint& mapPoint, bool isImmediately, bool isMove);

  void SetDifficultButton();
  static void SetButtonState(Node& button, ButtonState state);

  void MessageChangeDifficult(int difficult);
  void MessageShowDifficultPopup();
  void MessageCloseDifficultPopup() { difficultPopUp->Hide(); }
  void MessageMovePreviousArea() { GlideTo(currentMapPoint.index - 1); }
  void MessageMoveNextArea() { GlideTo(currentMapPoint.index + 1); }
  void MessageEnterRaid();
  void MessageClose() override;

  std::vector<Ref<StageButton>> stageButtons;
  int enableStageNumber = 1;
  Definition::Mode mode = Definition::Mode::None;  // of the entry window that was opened last
  Definition::Difficulty difficulty = Definition::Difficulty::Normal;
  int chapter = 1;

  Sprite normalStageSprite, hardStageSprite, elliteStageSprite;
  Template btnStageAlpha;
  Template bubbleIcon;
  std::array<Sprite, 4> stageQuestIcons;  // by the number of stars

 private:
  void OnAttach() override;
  void OnShow() override;
  void OnRectEnter(RectTrigger& area) override;

  void GlideTo(int index);
  void SetDifficulty(Definition::Difficulty chosen);

  Child<> difficultPopUp{this, "DifficultPopUp"};
  Child<> worldMapTr{this, "WorldMap"};
  Child<> btnPreviousArea{this, "BtnPreviousArea"};
  Child<> btnNextArea{this, "BtnNextArea"};
  Child<> btnDifficult{this, "BtnDifficult"};
  Child<> btnNromal{this, "DifficultPopUp/ButtonGroup/BtnNormal"};
  Child<> btnHard{this, "DifficultPopUp/ButtonGroup/BtnHard"};
  Child<Label> difficultText;
  Child<Label> chapterText;

  std::map<int, MapPoint> mapPointMap;
  MapPoint currentMapPoint;
  Tween glide;
};
