/*
 * Searches players by name and opens a letter to the one tapped. MessageSearch sends the typed
 * name, the answer arrives later through the usersFound signal, and ResultSearchUser turns it into
 * rows.
 */
#include "social/mail/find_user_window.hpp"

#include "base/format.hpp"
#include "content/bundles/asset_bundle_loader.hpp"
#include "net/requests/mail.hpp"
#include "social/mail/write_mail_window.hpp"
#include "social/typed_text.hpp"
#include "ui/widgets/looks.hpp"
#include "ui/windows/window_stack.hpp"

void FindUserBox::Init(const MsgStruct::UserInfoSimple& user) {
  userInfo = user;
  emblemImage->SetSprite(AssetBundleLoader::LoadSprite(user.emblem));
  // Level 12 and the name Mira give "Lv12 Mira".
  nameText->SetText(Format("Lv{0} {1}", user.accountLv, user.nickName));
}

void FindUserBox::MessageClick() { WriteMailWindow::instance->Init(userInfo); }

void FindUserWindow::OnAttach() {
  instance = this;
  Listen(ServerMessage::usersFound, &FindUserWindow::ResultSearchUser);
}

void FindUserWindow::Init() {
  node().Show();
  GlobalMethod::OpenFunc(node());
  // The field is not cleared on closing, so it may still hold the last search; the button has to
  // match that text from the start.
  EnabelSearchInputField();
}

void FindUserWindow::EnabelSearchInputField() {
  GlobalMethod::EnableButton(*btnSearch, !searchInputField->text().empty(), true);
}

void FindUserWindow::MessageSearch() {
  const std::string& nickName = searchInputField->text();
  // Checked as a name, the default kind, which is stricter than the check for letters. A refused
  // text has already been explained to the player.
  if (AcceptsTypedText(nickName)) ServerMessage::SearchUser(nickName);
}

void FindUserWindow::ResultSearchUser(const std::vector<MsgStruct::UserInfoSimple>& userInfoList) {
  boxList.Fill(userInfoList, &FindUserBox::Init);
}

void FindUserWindow::MessageClose() {
  // Old results are dropped here, so reopening does not show them beside a new search.
  boxList.Clear();
  GlobalMethod::CloseFunc(node());
}
