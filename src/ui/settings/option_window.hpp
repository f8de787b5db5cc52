// The settings window. The lobby has one and the battle another, each with the controls of its mode.
#pragma once

#include "content/control_mode.hpp"
#include "engine/ui/slider.hpp"
#include "ui/windows/vyr_window.hpp"

namespace MsgStruct {
// The only use here is a reference parameter, for which a declared name is enough, so this header
// does not pull in the message's definition.
struct RESULT_ACCOUNT_CONNECT;
}

// One class serves both scenes, and the mode tells them apart. Paired buttons are one-line methods
// that pass a fixed argument to a shared private method, so the two sides of a choice run through
// the same code.
class OptionWindow : public VyrWindow {
 public:
  VYR_NESTED_ENUM(Mode, int, MainScene, InGame)
  VYR_COMPONENT(OptionWindow, VyrWindow, mode, SetInstance, MessageResolution, MessageBackgroundSoundChange,
                MessageEffectSoundChange, MessageHelp, MessageJoypad, MessageTouch, MessageSkillYes, MessageSkillNo,
                MessageJoypadSize, MessageJoypadX, MessageJoypadY, MessageSkillButtonSize, MessageLanguage,
                MessageSendMail, MessageGoogle, MessageApple, MessageSelectCurrentAccount, MessageSelectPreviousAccount,
                MessageRecommend, MessageCoupon);

  // A single slot for the whole class: of two windows, the one that ran SetInstance last is found
  // here.
  static inline Ref<OptionWindow> instance;

  void SetInstance() { instance = this; }
  void Init(Mode newMode);
  void RefreshInfo();
  void MessageClose() override;

  void MessageResolution();
  void MessageBackgroundSoundChange(float volume);
  void MessageEffectSoundChange(float volume);
  void MessageHelp();

  // In a battle.
  void MessageJoypad() { ChooseControlMode(ControlMode::JoyPad); }
  // Differs from the joypad button only in the argument, so what has to happen on a change of
  // controls belongs in ChooseControlMode.
  void MessageTouch() { ChooseControlMode(ControlMode::Touch); }
  void MessageSkillYes() { ChooseSemiAuto(true); }
  void MessageSkillNo() { ChooseSemiAuto(false); }
  void MessageJoypadSize(float size);
  void MessageJoypadX(float x);
  void MessageJoypadY(float y);
  void MessageSkillButtonSize(float size);

  // In the lobby.
  void MessageLanguage();
  void MessageSendMail();
  // The string is all that Link receives to tell one button from the other.
  void MessageGoogle() { Link("Right/BtnGoogle"); }
  void MessageApple() { Link("Right/BtnApple"); }
  void MessageSelectCurrentAccount() { ChooseAccount(KeepCurrent); }
  void MessageSelectPreviousAccount() { ChooseAccount(UsePrevious); }
  void MessageRecommend();
  void MessageCoupon();
  void ResutConnectAccount(const MsgStruct::RESULT_ACCOUNT_CONNECT& answer);
  void OpenRecommenderWindow(const std::string& recommenderName, int32_t recommendCount);
  void OpenEnterRecommender(int32_t result, const std::string& recommenderName);
  // Static, so it can be handed over as a plain function; without a `this` it can reach a window
  // only through `instance`.
  static void SuccessAccountConnectCB();
  static void EnterCoupon(const std::string& code);

 private:
  // The values are 0, 1 and 2 by position, so a new one placed in between shifts those after it.
  // The two account buttons pass the last two.
  enum ConnectMode { FirstTry, KeepCurrent, UsePrevious };

  void OnAttach() override;
  void OnHide() override;
  void RefreshBattleOptions();
  void RefreshLobbyOptions();
  void MarkChoice(std::string_view first, std::string_view second, bool isFirst);
  void ChooseControlMode(ControlMode controlMode);
  void ChooseSemiAuto(bool isOn);
  void Link(std::string_view button);
  void GiveLinkBackIfLost();
  void ChooseAccount(ConnectMode choice);
  Routine SetResolutionCo();

  Mode mode{};
  Child<Slider> ResolutionSlider{this, "ResolutionSlider"};
  // The path in quotes names the child, not the member: this one has no "Slider" at its end.
  Child<Slider> BackgroundSoundSlider{this, "BackgroundSound"};
  Child<Slider> EffectSoundSlider{this, "EffectSoundSlider"};
  RoutineHandle SetResolutionCo_;
};
