// The outcome and score of a guild war battle.
#pragma once

#include "engine/scene/component.hpp"
#include "engine/ui/label.hpp"

class GuildWarResultWindow : public Component {
 public:
  VYR_COMPONENT(GuildWarResultWindow, Component, SetInstance, MessageConfirm);
  static inline Ref<GuildWarResultWindow> instance;

  void SetInstance();
  // Also counts the score towards the quests.
  void Init(bool isWin, int killCount);
  // Back to the war's map.
  void MessageConfirm();

 private:
  void OnAttach() override;

  Child<> ui{this, "UI"};
  Child<> winGo{this, "UI/Win"};
  Child<> loseGo{this, "UI/Lose"};
  Child<Label> _detailScoreText{this, "UI/DetailLabels"};
  Child<Label> detailScoreText{this, "UI/DetailScoreText"};
  Child<Label> scoreText{this, "UI/ScoreText"};
};
