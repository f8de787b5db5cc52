// What the two windows of the guild menu share: tabs, each with its group of content.
#pragma once

#include "ui/windows/vyr_window.hpp"

class GuildWindow : public LobbyWindow {
 public:
  // Highlights the tab, and leaves the content as it is.
  void ChangeTab(Node& tab);

  static int MaxMemberCount();

 protected:
  void OnShow() override;
  void ShowTab(Node& tab, const Node& group);

 private:
  Child<> itemListBg{this, "Tabs/ItemListBg"};  // a sibling of the tabs, and the parent of their groups
  Ref<Node> activeTab;
};
