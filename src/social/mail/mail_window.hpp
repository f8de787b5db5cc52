// The mailbox and its rows.
#pragma once

#include <vector>

#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "ui/windows/row_list.hpp"
#include "ui/windows/vyr_window.hpp"
#include "wire/records/social.hpp"

// A row of the mailbox. Its tap opens ViewMail, unless the mail is already being collected, and
// takes the new mark off.
class MailListItem : public Component {
 public:
  VYR_COMPONENT(MailListItem, Component, MessageClick);

  void Init(const MsgStruct::MailInfo& mail);
  void MessageClick();

  // A copy taken when the row was filled; later changes in the server's map reach it only through
  // a new fill.
  MsgStruct::MailInfo mailInfo;

 private:
  Child<Label> titleText{this, "TitleText"};
  Child<Label> sendUserText{this, "SendUserText"};
  Child<Label> sendDateText{this, "SendDateText"};
  Child<Image> mailIcon{this, "MailIcon"};
};

class MailWindow : public PopupWindow {
 public:
  VYR_COMPONENT(MailWindow, PopupWindow, MessageSendMail);
  static inline Ref<MailWindow> instance;

  // Redraws from the server's map, and also shows the window, so listeners test IsActive first.
  void Init();
  void MessageSendMail();

  RowList<MailListItem> itemList{this, "ItemListTr/ItemBox"};

 private:
  void OnAttach() override;

  Child<> noMail{this, "NoMail"};
  // Init rebuilds it, so a lost collect must be looked for here before the redraw.
  std::vector<int64_t> beingCollected;  // left out of the list, as their answers were due
};
