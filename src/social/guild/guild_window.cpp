/*
 * Keeps one tab of a guild menu highlighted and one group of content visible. Showing the window
 * resets the looks of the tabs, ChangeTab moves the highlight, and ShowTab does that and then
 * swaps the content.
 */
#include "social/guild/guild_window.hpp"

#include "content/tables/global_data.hpp"
#include "ui/colors.hpp"
#include "ui/widgets/looks.hpp"

int GuildWindow::MaxMemberCount() { return GlobalData::instance->ConfigAttributeMapToInt("GuildMaxMemberCount", 10); }

void GuildWindow::OnShow() {
  LobbyWindow::OnShow();
  for (const Ref<Node>& tab : itemListBg->parent()->Children()) {
    // The content's parent hangs among the tabs and must not be styled as one.
    if (tab == itemListBg) continue;
    GlobalMethod::TabChange(*tab, false);
    GlobalMethod::SetColor(*tab, DataType::colorBlack70);
  }
}

void GuildWindow::ChangeTab(Node& tab) {
  // The old tab is switched off before the new one is switched on, so choosing the active tab
  // again still ends with it on.
  if (activeTab) GlobalMethod::TabChange(*activeTab, false);
  GlobalMethod::TabChange(tab, true);
  GlobalMethod::ChangeTab(tab, activeTab, *itemListBg);
}

void GuildWindow::ShowTab(Node& tab, const Node& group) {
  ChangeTab(tab);
  // Compared by address: a group that is not a child of itemListBg would leave every group hidden.
  for (const Ref<Node>& sibling : itemListBg->Children()) sibling->SetShown(&*sibling == &group);
}
