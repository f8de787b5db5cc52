/*
 * Runs the guild menu of a player without a guild. Of its three tabs, the list asks for
 * recommendations as soon as it opens, the search waits for a name or ID, and the founding form is
 * checked here before its request goes out. Answers return through the listeners set in OnAttach.
 * After a founding, closing the notice opens GuildInfoWindow in place of this window.
 */
#include "social/guild/guild_list_window.hpp"

#include "base/utf16.hpp"
#include "content/tables/global_data.hpp"
#include "net/requests/guild.hpp"
#include "net/server_message.hpp"
#include "social/guild/flags.hpp"
#include "social/guild/guild_info_window.hpp"
#include "social/guild/select_flag_window.hpp"
#include "social/typed_text.hpp"
#include "ui/dialogs/confirm_box.hpp"
#include "ui/text/localization.hpp"
#include "ui/widgets/looks.hpp"
#include "ui/windows/lobby_menus.hpp"

namespace {

using Definition::GUILD_INTRO_MAX_LENGTH;

constexpr int minNameLength = 2;
constexpr int maxNameLength = 16;
constexpr int founded = 0;
constexpr int nameIsTaken = -1;

// Serves both the price on display and the check of the player's gold, so the two agree.
int FoundingPrice() { return GlobalData::instance->ConfigAttributeMapToInt("GuildCreatePrice", 100'000); }

bool HasGuild() { return ServerMessage::instance->guildUserInfo.guildUID != 0; }

// Gives back false, so that MayFound can name its reason and refuse in one statement.
bool Refuse(const std::string& reason) {
  ConfirmBox::Notify(reason);
  return false;
}

// Tells the player the first thing that stands in the way.
bool MayFound(const std::string& name, const std::string& introduction) {
  if (HasGuild()) return Refuse("Already joined guild");
  // Both ends are allowed, 2 and 16. Lengths are in UTF-16 units, so a character outside the Basic
  // Multilingual Plane, as many emoji are, counts as two.
  if (const int length = Utf16Length(name); length < minNameLength || length > maxNameLength) {
    return Refuse(Localization("ConfirmBox/이름길이최소{0}최대{1}글자까지가능", minNameLength, maxNameLength));
  }
  if (!AcceptsTypedText(name)) return false;
  if (Utf16Length(introduction) > GUILD_INTRO_MAX_LENGTH) {
    return Refuse(Localization("ConfirmBox/길드소개_최대글자수", GUILD_INTRO_MAX_LENGTH));
  }
  if (!AcceptsTypedText(introduction)) return false;
  // Gold equal to the price is enough.
  if (ServerMessage::instance->clientInfo.gold < FoundingPrice()) return Refuse(Localization("ConfirmBox/골드_부족"));
  return true;
}

}  // namespace

void GuildListWindow::OnAttach() {
  SetInstance();
  Listen(Lobby::Opened(LobbyMenu::Guild), [this](int) {
    // The opposite of the test in GuildInfoWindow, so that one signal opens one of the two windows
    // and not both.
    if (!HasGuild()) Init();
  });
  Listen(ServerMessage::guildsRecommended, &GuildListWindow::ResultGuildRecommend);
  Listen(ServerMessage::guildsFound, &GuildListWindow::ResultGuildSearch);
  Listen(ServerMessage::guildCreated, &GuildListWindow::ResultGuildCreate);
  Listen(ServerMessage::guildSearchOver, &GuildListWindow::MessageClose);
}

void GuildListWindow::Init() {
  node().Show();
  MessageTabList();
}

void GuildListWindow::MessageTabList() {
  ShowTab(*tabList, *listGroup);
  MessageRefreshRecommentGuildList();
}

void GuildListWindow::MessageRefreshRecommentGuildList() { ServerMessage::RequestGuildRecommend(); }

void GuildListWindow::ResultGuildRecommend(const Guilds& recommendList) {
  // Takes the rows of an earlier search away as well, so that only one of the two lists is filled
  // at a time.
  DestroySearchListBox();
  recommendGuildList.Fill(recommendList, &GuildListItem::Init);
}

void GuildListWindow::MessageTabSearch() {
  ShowTab(*tabSearch, *searchGroup);
  resultText->SetText("");
  // The field may still hold text from before, so the button is set to match it.
  EnabelSearchInputField();
}

void GuildListWindow::EnabelSearchInputField() {
  GlobalMethod::EnableButton(*btnSearch, !searchInputField->text().empty(), true);
}

void GuildListWindow::MessageSearchGuild() {
  const std::string& nameOrID = searchInputField->text();
  if (AcceptsTypedText(nameOrID)) ServerMessage::SearchGuild(nameOrID);
}

void GuildListWindow::ResultGuildSearch(const Guilds& guildInfoList) {
  resultText->SetText(Localization("Message/ResultFound", guildInfoList.size()));
  ShowGuildList(guildInfoList);
}

void GuildListWindow::ShowGuildList(const Guilds& guildInfoList) {
  DestroySearchListBox();
  searchGuildList.Fill(guildInfoList, &GuildListItem::Init);
}

void GuildListWindow::DestroySearchListBox() {
  searchGuildList.Clear();
  recommendGuildList.Clear();
}

void GuildListWindow::MessageTabCreate() {
  ShowTab(*tabCreate, *createGroup);
  flagIcon->node().Hide();
  priceText->SetText(ToText(FoundingPrice(), "n0"));
}

void GuildListWindow::MessageSelectChangeEmblem() { SelectFlagWindow::instance->Init(); }

void GuildListWindow::SelectedFlag(const FlagAttribute* flagAttribute) {
  // Null takes the icon away, whereas the edit form keeps its flag in that case.
  if (!flagAttribute) return flagIcon->node().Hide();
  flagID = flagAttribute->id;
  ShowFlag(*flagIcon, flagID);
}

void GuildListWindow::MessageCreateGuild() {
  const std::string& name = nameInputField->text();
  const std::string& introduction = introduceInputField->text();
  if (MayFound(name, introduction)) ServerMessage::RequestGuildCreate(name, introduction, flagID);
}

void GuildListWindow::ResultGuildCreate(int isSuccess) {
  // The window stays open here, with the form as it was, so that the player can try another name.
  if (isSuccess == nameIsTaken) {
    return ConfirmBox::Notify(Localization("ConfirmBox/존재하는닉네임_다른닉네임으로변경해주세요"));
  }
  if (isSuccess != founded) return;
  ConfirmBox::NotifyAndThen(Localization("ConfirmBox/GuildCreateComplete"), [](QueryType) {
    // The notice may be answered after this window is gone, and the callback captures nothing, so
    // it goes by the static reference and tests it first.
    if (!instance) return;
    GuildInfoWindow::instance->Init();
    instance->MessageClose();
  });
}
