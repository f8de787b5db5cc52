/*
 * Shows the guild dungeons' castles on the hunt map. Opening the map hides them and asks the
 * server for the list, and the answer shows the castles it names. A click requests the dungeon's
 * details for a guild member and explains the condition to others.
 */
#include "social/dungeon/guild_dungeon_icon.hpp"

#include "content/tables/global_data.hpp"
#include "lobby/map/hunt_window.hpp"
#include "net/requests/guild_dungeon.hpp"
#include "net/server_message.hpp"
#include "ui/dialogs/confirm_box.hpp"
#include "ui/text/localization.hpp"
#include "ui/text/vocabulary.hpp"

namespace {

// Hidden castles must be among them, because the refresh hides them before the answer looks for
// them.
std::vector<Ref<GuildDungeonIcon>> Castles() {
  return HuntWindow::instance->node().GetAllBelow<GuildDungeonIcon>(Among::All);
}

}  // namespace

void GuildDungeonIcon::Init(const MsgStruct::GuildDungeonIconInfo& info) {
  node().Show();
  // Without a winner the label keeps the text it has.
  if (!info.winnerGuildName.empty()) flagNameText->SetText(info.winnerGuildName);
  if (const GuildDungeonAttribute* dungeon = GlobalData::instance->GuildDungeonAttributeMap(info.id)) {
    castleNameText->SetText(GlobalMethod::RewardName(dungeon->rewardType, dungeon->rewardID));
  }
}

void GuildDungeonIcon::MessageClick() {
  if (ServerMessage::IsGuildMember()) return ServerMessage::RequestGuildDungeonInfo(dungeonID);
  ConfirmBox::Notify(Localization("ConfirmBox/GuildDungeonEnterCondition"));
}

void GuildDungeonIconList::OnAttach() {
  Listen(HuntWindow::opened, &GuildDungeonIconList::RefreshGuildDungeonIconList);
  Listen(ServerMessage::guildDungeonIconsReceived, &GuildDungeonIconList::ResultGuildDungeonIconList);
}

void GuildDungeonIconList::RefreshGuildDungeonIconList() {
  for (const Ref<GuildDungeonIcon>& castle : Castles()) castle->node().Hide();
  ServerMessage::RequestGuildDungeonIconList();
}

void GuildDungeonIconList::ResultGuildDungeonIconList(const std::vector<MsgStruct::GuildDungeonIconInfo>& dungeons) {
  // The answer may come after the map was closed; it is dropped then, as the next opening asks
  // again.
  if (!HuntWindow::instance->node().IsShown()) return;
  for (const Ref<GuildDungeonIcon>& castle : Castles()) {
    // Matched by dungeon number, not by position, so the order of the answer is free. A castle it
    // does not name stays hidden.
    const auto listed = std::ranges::find(dungeons, castle->dungeonID, &MsgStruct::GuildDungeonIconInfo::id);
    if (listed != dungeons.end()) castle->Init(*listed);
  }
}
