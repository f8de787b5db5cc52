// The guild menu of a player without a guild: recommendations, a search, and the form that founds one.
#pragma once

#include "engine/ui/text_input.hpp"
#include "social/guild/guild_list_item.hpp"
#include "social/guild/guild_window.hpp"
#include "ui/windows/row_list.hpp"

// Named only in a pointer here, so a declaration is enough.
struct FlagAttribute;

// The two lists of rows belong to different tabs, yet a result for either clears both before it
// fills its own.
class GuildListWindow : public GuildWindow {
 public:
  using Guilds = std::vector<MsgStruct::GuildInfo>;
  VYR_COMPONENT(GuildListWindow, GuildWindow, MessageTabList, MessageTabSearch, MessageTabCreate,
                MessageRefreshRecommentGuildList, MessageSearchGuild, EnabelSearchInputField, MessageSelectChangeEmblem,
                MessageCreateGuild);
  // Set on attaching, and used by the founding notice to find the window again.
  static inline Ref<GuildListWindow> instance;

  void SetInstance() { instance = this; }
  // Opens on the list tab, which asks for new recommendations each time.
  void Init();

  void MessageTabList();
  void MessageRefreshRecommentGuildList();
  void ResultGuildRecommend(const Guilds& recommendList);

  void MessageTabSearch();
  // Keeps the search button off while the field is empty.
  void EnabelSearchInputField();
  void MessageSearchGuild();
  void ResultGuildSearch(const Guilds& guildInfoList);
  // Shows guilds as rows in the search tab, without touching the text that tells how many were
  // found.
  void ShowGuildList(const Guilds& guildInfoList);
  // The rows of both lists.
  void DestroySearchListBox();

  void MessageTabCreate();
  void MessageSelectChangeEmblem();
  void SelectedFlag(const FlagAttribute* flagAttribute);
  // Sends nothing unless the name, the introduction and the player's gold pass the checks; the
  // first failure ends them.
  void MessageCreateGuild();
  // `isSuccess` is a code and not a truth value: 0 means founded, and -1 that the name is taken.
  void ResultGuildCreate(int isSuccess);

  int16_t flagID = 0;  // of the guild to be founded
  RowList<GuildListItem> searchGuildList{this, "Tabs/ItemListBg/SearchGroup/ItemListTr/GuildListItem"};
  RowList<GuildListItem> recommendGuildList{this, "Tabs/ItemListBg/ListGroup/ItemListTr/GuildListItem"};

 private:
  void OnAttach() override;

  Child<> tabList{this, "Tabs/TabList"};
  Child<> tabSearch{this, "Tabs/TabSearch"};
  Child<> tabCreate{this, "Tabs/TabCreate"};
  Child<> listGroup{this, "Tabs/ItemListBg/ListGroup"};
  Child<> searchGroup{this, "Tabs/ItemListBg/SearchGroup"};
  Child<> createGroup{this, "Tabs/ItemListBg/CreateGroup"};
  Child<> btnSearch{this, "Tabs/ItemListBg/SearchGroup/BtnSearch"};
  Child<TextInput> searchInputField{this, "Tabs/ItemListBg/SearchGroup/SearchInputField"};
  Child<Label> resultText{this, "Tabs/ItemListBg/SearchGroup/ResultText"};
  Child<Image> flagIcon{this, "Tabs/ItemListBg/CreateGroup/FlagIcon"};
  Child<TextInput> nameInputField{this, "Tabs/ItemListBg/CreateGroup/NameInputField"};
  Child<TextInput> introduceInputField{this, "Tabs/ItemListBg/CreateGroup/IntroduceInputField"};
  Child<Label> priceText{this, "Tabs/ItemListBg/CreateGroup/Price/Text"};
};
