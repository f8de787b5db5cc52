// One mail, with its rewards and what can be done about it.
#pragma once

#include "engine/ui/label.hpp"
#include "ui/windows/vyr_window.hpp"
#include "wire/records/social.hpp"

class ViewMail : public PopupWindow {
 public:
  VYR_COMPONENT(ViewMail, PopupWindow, MessageGetNClose, MessageReply, MessageCancel);
  static inline Ref<ViewMail> instance;

  // A guild's invitation is not shown, but asked about.
  void Init(const MsgStruct::MailInfo& mail);
  // Takes "guild name&guild uid". The invitation is used up whatever the answer.
  void PopupInviteConfirm(const std::string& mailString);

  // Takes the rewards, which also deletes the mail.
  void MessageGetNClose();
  void MessageReply();
  // Keeps the mail, marked as read on this device.
  void MessageCancel();

  MsgStruct::MailInfo mailInfo;

 private:
  void OnAttach() override { instance = this; }

  // Tells whether there are any.
  bool ShowRewards();

  Child<Label> titleText{this, "UI/TitleText"};
  Child<Label> contentsText{this, "UI/ContentsText"};
  Child<Label> sendUserText{this, "UI/SendUserText"};
  Child<Label> btnConfirmText{this, "UI/BtnConfirm/Text"};
  Child<> rewardGroup{this, "UI/RewardGroup"};
  Child<> btnConfirm{this, "UI/BtnConfirm"};
  Child<> btnReply{this, "UI/BtnReply"};
  Child<> btnCancel{this, "UI/BtnCancel"};
};
