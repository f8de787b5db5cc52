// The form in which the master changes the guild's flag, name, introduction and join rule.
#pragma once

#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/text_input.hpp"
#include "wire/records/guild.hpp"

struct FlagAttribute;

class EditGuildInfoWindow : public Component {
 public:
  VYR_COMPONENT(EditGuildInfoWindow, Component, MessageChangeLevelInput, MessageTypeLeft, MessageTypeRight,
                MessageSelectFlag, MessageYes, MessageCancel);

  void Ini(const MsgStruct::GuildInfo& guild);
  // Fills the whole form from `guildInfo`.
  void RefreshInfo();

  void MessageChangeLevelInput();
  void MessageTypeLeft() { StepJoinRule(-1); }
  void MessageTypeRight() { StepJoinRule(1); }
  void MessageSelectFlag();
  void SelectedFlag(const FlagAttribute* flagAttribute);

  void MessageYes();
  void MessageCancel() { MyClose(); }
  void MyClose() { node().Hide(); }
  // Of the save button, which rests while an answer is awaited.
  void EnableButton(bool isEnable);

  MsgStruct::GuildInfo guildInfo;  // as it was, but for the join rule
  int16_t flagID = 0;
  int requireLevel = 0;

 private:
  void OnAttach() override;

  void StepJoinRule(int step);
  void ShowJoinRule();

  Child<Image> flagIcon{this, "FlagIcon"};
  Child<TextInput> nameInputField{this, "NameInputField"};
  Child<TextInput> introduceInputField{this, "IntroduceInputField"};
  Child<TextInput> levelInputField{this, "LevelInputField"};
  Child<Label> typeOfSubscriptionText{this, "TypeOfSubscriptionText"};
  Child<> btnSubScriptionLeft{this, "BtnSubScriptionLeft"};
  Child<> btnSubScriptionRight{this, "BtnSubScriptionRight"};
  Child<> btnYes{this, "BtnYes"};
};
