// The root of the battle's HUD, and the one door through which a battle ends.
#pragma once

#include "engine/scene/component.hpp"
#include "ui/dialogs/query_type.hpp"
#include "wire/definition/protocol.hpp"

class Image;
class Label;

class IngameUI : public Component {
 public:
  VYR_COMPONENT(IngameUI, Component, MessageAutoSkill, MessageMenuWindowOpen);
  static inline Ref<IngameUI> instance;

  void Init();
  // Acts once a battle. In survival, the first loss offers a continue instead.
  void EndGame(bool isSuccess);
  void ContinueCB(QueryType queryType);
  // Nothing of the fight stays over a result: the controls, the way on and a continue's offer go.
  void ClearForResult();
  // Stops the continue's offer, or closes it where it shows. A run that has ended has nothing to continue.
  void WithdrawContinueOffer();
  // The menu, action and hero buttons, and the stick.
  void IsBtnShow(bool isShow);
  void MessageAutoSkill();
  void MessageMenuWindowOpen();
  // Opens the pause menu when the window is not in front of the player.
  void PauseIfUnseen();
  // The battle goes on after a continue, unless the player is not there to play it.
  void ResumeAfterContinue();
  // The player has taken the continue, and the battle stands still until its answer.
  bool IsContinueTaken() const;
  // Fades to black and back, in two seconds.
  void ChangeScreenEffect() { Start(ChangeScreenEffectCo()); }

  void DisPlayLog();
  void DisPlayFPS();  // once a frame

  std::string LogText;
  int survivalContinuePrice = 10;

 private:
  static constexpr float updateInterval = 0.5f;

  void OnCreate() override;
  void OnStart() override;
  void OnApplicationFocus(bool hasFocus);
  void OnCloseRequested();
  void QuitBattleCB(QueryType queryType);
  void AskBeforeSkippingTutorial();
  Routine OfferContinueCo();
  void ContinueRefused(Definition::Protocol answer);
  void EndIfContinueIsLost();
  Routine ChangeScreenEffectCo();

  Child<Label> logLabel{this, "LogLabel"};
  Child<> autoIconEffect{this, "InGameMenuBtnGroup/BtnAuto/AutoIconEffect"};
  Child<Image> bgBlack{this, "BgBlack"};
  RoutineHandle continueOffer;
  float accum = 0;
  int frames = 0;
  float timeleft = updateInterval;
};
