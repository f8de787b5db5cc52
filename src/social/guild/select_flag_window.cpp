/*
 * Lists the flags of the global table and hands the chosen one to whichever guild form is open.
 * Init shows the window and builds a row per flag, a tap on a row reports its flag to the window,
 * and the window passes it on and closes. Hiding clears the rows, so each opening has to go
 * through Init.
 */
#include "social/guild/select_flag_window.hpp"

#include "content/tables/global_data.hpp"
#include "social/guild/flags.hpp"
#include "social/guild/guild_info_window.hpp"
#include "social/guild/guild_list_window.hpp"

void SelectFlagBox::Init(const FlagAttribute& flag) {
  // Keeps the address and no copy, so the record must outlive the row. The rows are filled from
  // the table in GlobalData.
  flagAttribute = &flag;
  flagNameText->SetText(flag.name);
  DrawFlag(*flagIcon, flag.id);
}

void SelectFlagBox::MessageSelectFlag() { SelectFlagWindow::instance->SelectedFlag(flagAttribute); }

void SelectFlagBox::OnRectEnter(RectTrigger& area) {
  // Hides just the UI child; the row's own node stays shown and keeps taking part in the list.
  if (area.node().name == "HideArea") UI->Hide();
  if (area.node().name == "UnhideArea") UI->Show();
}

void SelectFlagWindow::Init() {
  node().Show();
  CreateFlagBox();
}

void SelectFlagWindow::OnHide() {
  PopupWindow::OnHide();
  selectFlagBoxList.Clear();
}

void SelectFlagWindow::CreateFlagBox() {
  selectFlagBoxList.Fill(GlobalData::instance->flagAttributes, &SelectFlagBox::Init);
}

void SelectFlagWindow::SelectedFlag(const FlagAttribute* flagAttribute) {
  // Both forms are reached before either is tested, so the two guild windows must exist even when
  // only one is shown.
  GuildListWindow& founding = *GuildListWindow::instance;
  EditGuildInfoWindow& settings = *GuildInfoWindow::instance->editGuildInfoWindow;
  if (founding.node().IsShown()) founding.SelectedFlag(flagAttribute);
  if (settings.node().IsShown()) settings.SelectedFlag(flagAttribute);
  MessageClose();
}
