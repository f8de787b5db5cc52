// One stage number on the world map. The map's difficulty decides which stage it opens.
#pragma once

#include "engine/scene/component.hpp"
#include "wire/definition/modes.hpp"
#include "wire/records/stages.hpp"

class Button;
class Image;
struct StageAttribute;

class StageButton : public Component {
 public:
  VYR_COMPONENT(StageButton, Component, stageId, MessageClick);
  // The look of whatever on the map cannot be entered yet.
  static constexpr Color lockedColor = Color::Bytes(180, 180, 180, 200);
  static constexpr float playableSize = 84;

  StageButton();

  void RefreshInfo(Definition::Difficulty newDifficulty);
  // 0 when the difficulty has no such stage.
  static int CalDifficultStageID(int stageNumber, Definition::Difficulty difficulty);
  void ActiveBubbleIcon(const Sprite& sprite);
  void ActiveBossIcon(const Sprite& sprite);
  void SetBubbleIcon(const std::string& bubbleIconName);
  void MessageClick();

  int stageId = 0;  // in any difficulty
  int difficultStageId = 0;
  MsgStruct::StageInfo stageInfo;  // the player's record of `difficultStageId`; zero without one
  const StageAttribute* stageAttribute = nullptr;
  bool isPlayable = false;

 private:
  void ShowStars(int count);

  Definition::Difficulty difficulty{};
  Child<Image> mapIcon;
  Child<Button> button;
  Child<Image> stageQuestIcon;
  Ref<Node> bubbleGo;
  Ref<Node> bossIconGo;
};
