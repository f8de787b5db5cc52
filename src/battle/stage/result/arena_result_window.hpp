// The end of a battle in either arena: a moment of slow motion, then the score and the reward.
#pragma once

#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "wire/definition/modes.hpp"

namespace ServerMessage {
struct ArenaOutcome;
}

class ArenaResultWindow : public Component {
 public:
  VYR_COMPONENT(ArenaResultWindow, Component, SetInstance, MessageConfirm);
  static inline Ref<ArenaResultWindow> instance;

  void SetInstance();
  void Init(const ServerMessage::ArenaOutcome& outcome);
  static void AchivementIncreseArenaWinner();
  // Goes back to the ladder's window in the lobby.
  void MessageConfirm();

  Definition::Mode mode = Definition::Mode::None;

 private:
  void OnAttach() override;
  Routine ScreenDirectionCo(ServerMessage::ArenaOutcome outcome);
  void ShowWin(const ServerMessage::ArenaOutcome& outcome);
  void ShowLoss(int getScore);

  Child<> ui{this, "UI"};
  Child<> winGo{this, "UI/Win"};
  Child<> loseGo{this, "UI/Lose"};
  Child<Label> getPointTxt{this, "UI/GetPointTxt"};
  Child<Image> rewardItemIcon{this, "UI/Win/RewardItemIcon"};
  Child<Label> rewardCountText{this, "UI/Win/RewardCountText"};
};
