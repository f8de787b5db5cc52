// The component behind the `GlobalMethod` helpers: it outlives scenes, holds their state and hosts their routines.
#pragma once

#include "base/date_time.hpp"
#include "engine/scene/component.hpp"
#include "ui/windows/close_stack.hpp"

class GlobalMethodHost : public Component {
 public:
  VYR_COMPONENT(GlobalMethodHost, Component);

  GlobalMethod::UICloserStack uICloserStack;
  std::vector<Ref<Node>> openWindowList;  // the lobby windows that have the dimmer behind them
  std::vector<int> soulStoneIDList;
  Ref<Node> infoText;
  RoutineHandle LoadHelpUiCo_;
  bool isStageWon = false;  // what the last stage result reported

  int stamina = 0;
  int arenaStamina = 0;
  int defenderStamina = 0;
  DateTime lastStaminaChargeTime;
  DateTime lastArenaStaminaChargeTime;
  DateTime lastDefenderStaminaChargeTime;
  RoutineHandle staminaClock;
  RoutineHandle arenaStaminaClock;
  RoutineHandle defenderStaminaClock;

  int reConnectCount = 0;
  bool isConnecting = false;
  RoutineHandle reconnecting;

  int loginFailedCount = 0;
  int signInsClosed = 0;  // how often the player closed the sign-in's failure dialog
  RoutineHandle signInRetry;
  RoutineHandle tokenReading;
  RoutineHandle quitAfterEnd;  // the player has chosen to leave a battle as a defeat

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  Routine CollectSoulStonesCo();
};

namespace GlobalMethod {

inline Ref<GlobalMethodHost> instance;

// Runs the action once, after so much game time. Does nothing without the host.
void DelayExecuteFn(float delayTime, std::function<void()> executeFn);

}  // namespace GlobalMethod
