/*
 * Registers the component types of chat, mail, guilds, guild dungeons and guild wars, with one
 * call for each type. Nothing here finds types by itself, so a new component needs its header
 * included above and a line in its group.
 */
#include "social/components.hpp"

#include "engine/reflect/register.hpp"
#include "social/chat/btn_chat.hpp"
#include "social/chat/chatting_window.hpp"
#include "social/dungeon/guild_dungeon_icon.hpp"
#include "social/dungeon/guild_dungeon_window.hpp"
#include "social/guild/guild_info_window.hpp"
#include "social/guild/guild_list_window.hpp"
#include "social/guild/select_flag_window.hpp"
#include "social/mail/find_user_window.hpp"
#include "social/mail/mail_window.hpp"
#include "social/mail/view_mail.hpp"
#include "social/mail/write_mail_window.hpp"
#include "social/war/guild_war_window.hpp"

void RegisterSocialComponents() {
  RegisterComponent<BtnChat>();
  RegisterComponent<ChattingWindow>();

  // List items and boxes are components in their own right, so they are registered beside the
  // windows.
  RegisterComponent<FindUserBox>();
  RegisterComponent<FindUserWindow>();
  RegisterComponent<MailListItem>();
  RegisterComponent<MailWindow>();
  RegisterComponent<ViewMail>();
  RegisterComponent<WriteMailWindow>();

  RegisterComponent<EditGuildInfoWindow>();
  RegisterComponent<GuildInfoWindow>();
  RegisterComponent<GuildListItem>();
  RegisterComponent<GuildListWindow>();
  RegisterComponent<GuildMemberItem>();
  RegisterComponent<SelectFlagBox>();
  RegisterComponent<SelectFlagWindow>();

  // The icon and its list are registered separately: the list does not create icons but looks up
  // those below the hunt window.
  RegisterComponent<GuildDungeonIcon>();
  RegisterComponent<GuildDungeonIconList>();
  RegisterComponent<GuildDungeonRankItem>();
  RegisterComponent<GuildDungeonRewardWindow>();
  RegisterComponent<GuildDungeonWindow>();

  RegisterComponent<GuildWarRewardWindow>();
  RegisterComponent<GuildWarTile>();
  RegisterComponent<GuildWarTileInfoWindow>();
  RegisterComponent<GuildWarWindow>();
}
