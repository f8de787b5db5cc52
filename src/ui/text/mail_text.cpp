/*
 * Decides which sender, title and content a mail shows. A system mail is recognised by its type
 * and evenID, and its titleText and contentsText then serve as arguments for a localized term.
 * EventTitle and EventContent return an empty text when they have no term for the event, and
 * OrElse then tries the mail's own text as a key before showing it as written. A player's mail
 * takes its title from the start of its contents.
 */
#include "ui/text/mail_text.hpp"

#include <array>

#include "base/utf16.hpp"
#include "net/server_message.hpp"
#include "ui/text/localization.hpp"

namespace GlobalMethod {
namespace {

using Definition::MailType;
using MsgStruct::MailInfo;

constexpr int userTitleLength = 20;

// The event ids of system mails.
constexpr int64_t recommended = 1;
// Ids have a meaning only together with the mail type: 2 is this event from the operator but a
// held defence from either arena, so test the type first.
constexpr int64_t recommenderLevelledUp = 2;
constexpr int64_t defenceHeld = 2;
constexpr int64_t guildInvitation = 7;

// The strings are keys of terms, not texts to show.
struct GuildEvent {
  int64_t id;
  const char* title;    // null when the mail's own is shown
  const char* content;  // likewise
};

// Searched by id and not indexed by it, so gaps such as the one at 5 do no harm. Two ids may share
// their terms, as 4 and 101 do.
constexpr std::array<GuildEvent, 10> guildEvents{{
    {0, "Mail/GuildJoinTitle", "Mail/GuildJoinContent"},
    {1, "Mail/GuildRefuseJoinTitle", "Mail/GuildRefuseJoinContent"},
    {2, "Mail/GuildToSubGuildMasterTitle", "Mail/GuildToSubGuildMasterContent"},
    {3, "Mail/GuildToNormalTitle", "Mail/GuildToNormalContent"},
    {4, "Mail/GuildToGuildMasterTitle", "Mail/GuildToGuildMasterContent"},
    {6, "Mail/GuildKickOffTitle", "Mail/GuildKickOffContent"},
    {guildInvitation, "Mail/GuildInviteTitle", nullptr},
    {20, nullptr, "Mail/GuildDungeonRewardContent"},
    {100, "Mail/GuildToNomalBecauseNotOnlineTitle", "Mail/GuildToNomalBecauseNotOnlineContent"},
    {101, "Mail/GuildToGuildMasterTitle", "Mail/GuildToGuildMasterContent"},
}};
// From here on, the server acted by itself and names nobody.
constexpr int64_t firstAutomaticGuildEvent = 100;

// The member pointer picks the column, so titles and contents share one lookup. An unknown id and
// a null entry both give an empty text, which sends the caller on to the mail's own.
std::string GuildText(const MailInfo& mail, const char* GuildEvent::* part, std::string_view argument) {
  const auto event = std::ranges::find(guildEvents, mail.evenID, &GuildEvent::id);
  return event != guildEvents.end() && (*event).*part ? Localization((*event).*part, argument) : "";
}

std::string EventTitle(const MailInfo& mail) {
  const std::string& title = mail.titleText;
  const std::string_view contents = mail.contentsText;
  if (mail.mailType == MailType::Guild) {
    return GuildText(mail, &GuildEvent::title,
                     mail.evenID == guildInvitation ? contents.substr(0, contents.find('&')) : "");
  }
  if (mail.mailType != MailType::Operator) return "";
  if (mail.evenID == recommenderLevelledUp) return Localization("Mail/Recommend20lvRewardTitle", title);
  return mail.evenID == recommended ? Localization("Mail/RecommendTitle", title) : "";
}

// The two parts are swapped on the way to the term: "A&B" fills {0} with "B" and {1} with "A".
// Without an '&' the whole text becomes {0} and {1} stays empty.
std::string OperatorContent(int64_t evenID, std::string_view contents) {
  if (evenID == recommenderLevelledUp) {
    const std::string& nickName = ServerMessage::instance->clientInfo.nickName;
    return Localization("Mail/Recommend20lvRewardContent", nickName, contents);
  }
  if (evenID != recommended) return "";
  const size_t cut = contents.find('&');
  if (cut == std::string_view::npos) return Localization("Mail/RecommendContent", contents, "");
  return Localization("Mail/RecommendContent", contents.substr(cut + 1), contents.substr(0, cut));
}

std::string EventContent(const MailInfo& mail) {
  const std::string_view contents = mail.contentsText;
  // Both arenas have a term only for a held defence; their other mails fall through to their own
  // text.
  const auto defence = [&](const char* term) { return mail.evenID == defenceHeld ? Localization(term, contents) : ""; };
  switch (mail.mailType) {
    case MailType::Operator: return OperatorContent(mail.evenID, contents);
    case MailType::ArenaAdmin: return defence("Mail/ArenaDefendSuccessString");
    case MailType::EliteArenaAdmin: return defence("Mail/EliteArenaDefendSuccessString");
    case MailType::Guild:
      // Ids below 100 pass the contents on as the argument; 100 and 101 get an empty one.
      return GuildText(mail, &GuildEvent::content, mail.evenID < firstAutomaticGuildEvent ? contents : "");
    default: return "";
  }
}

// A mail's own text may name a term after "Mail/". The arena's mails name theirs in full ("Arena/SeasonMail"), and
// mailboxes keep such mails for as long as they are not collected.
std::string OrElse(std::string text, const MailInfo& mail, const std::string& own) {
  if (text.empty()) text = OptionalLocalization("Mail/" + own);
  // A player's words are kept out of this lookup, or a message that happens to equal a full key
  // would be replaced by that term's text.
  if (text.empty() && mail.mailType != MailType::User) text = OptionalLocalization(own);
  return text.empty() ? own : text;
}

}  // namespace

bool IsKeptForFullBag(const MailInfo& mail) {
  // Compares the raw key in titleText, so the result does not depend on the language.
  return mail.mailType == MailType::Operator && mail.titleText == "BagFullTitle";
}

bool IsGuildInvitation(const MailInfo& mail) {
  return mail.mailType == MailType::Guild && mail.evenID == guildInvitation;
}

std::string SendUserByType(MailType mailType, const std::string& userName) {
  switch (mailType) {
    case MailType::ArenaAdmin: return Localization("Basic/ArenaAdministrator");
    case MailType::EliteArenaAdmin: return Localization("Basic/EliteArenaAdministrator");
    case MailType::Guild: return Localization("Basic/GuildAdministrator");
    case MailType::User: return userName;
    // Serves the operator's mails and also types that have no case of their own.
    default: return Localization("Basic/Operator");
  }
}

std::string ConvertTitle(const MailInfo& mail) {
  // The contents are cut to 20 UTF-16 units and shown as typed, without a lookup; titleText plays
  // no part for these mails.
  if (mail.mailType == MailType::User) return Utf16Prefix(mail.contentsText, userTitleLength);
  return OrElse(EventTitle(mail), mail, mail.titleText);
}

std::string ConvertContent(const MailInfo& mail) { return OrElse(EventContent(mail), mail, mail.contentsText); }

}  // namespace GlobalMethod
