// Writing a letter to one player.
#pragma once

#include "engine/ui/label.hpp"
#include "engine/ui/text_input.hpp"
#include "ui/windows/vyr_window.hpp"
#include "wire/records/account.hpp"

// One shared window for new letters and replies. The guild rows, the player search and ViewMail
// all enter through Init, which discards a draft.
class WriteMailWindow : public PopupWindow {
 public:
  VYR_COMPONENT(WriteMailWindow, PopupWindow, MessageSetCount, MessageSend);
  static inline Ref<WriteMailWindow> instance;

  void Init(const MsgStruct::UserInfoSimple& receiver);
  void Init(int64_t receiverUID, const std::string& receiverName);
  void MessageSetCount();
  void MessageSend();
  void ResultSendMailUser();

  // The receiver, kept from Init for the request and for the notice after sending.
  MsgStruct::UserInfoSimple userInfo;

 private:
  void OnAttach() override;

  Child<Label> recipient{this, "Recipient"};
  Child<Label> textCount{this, "TextCount"};
  Child<TextInput> contentsInputField{this, "ContentsInputField"};
};
