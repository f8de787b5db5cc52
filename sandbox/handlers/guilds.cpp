// Founding, finding and editing guilds, and the guilds that the bots start in.
#include "base/numbers.hpp"
#include "base/unicode.hpp"
#include "base/utf16.hpp"
#include "sandbox/guild.hpp"
#include "sandbox/handlers/features.hpp"
#include "sandbox/names.hpp"
#include "sandbox/routes.hpp"
#include "wire/messages/guild.hpp"
#include "wire/messages/session.hpp"

namespace Sandbox {
namespace {

using Rank = GuildMemberPermission;

// Both limits count UTF-16 units, so a character outside the basic plane, such as 😀, counts as
// two.
constexpr int minNameLength = 2;
constexpr int maxNameLength = 30;
// These two are told in a field of the answer, where the other failed checks are thrown as
// refusals.
constexpr int foundedNameIsTaken = -1;
constexpr int editedNameIsTaken = -2;

// Founding goes on for as long as a number is free: past the top the count starts again from the bottom, and takes
// the numbers of dissolved guilds, but none that the war or a dungeon still names, so that a new guild inherits no
// tile or prize of an old one. Invitations are safe: each guild keeps its own list.
int16_t FreeGuildNumber(Realm& realm) {
  std::set<int64_t> named;
  AddNamedAtWar(realm, named);
  AddNamedInDungeons(realm, named);
  constexpr int top = std::numeric_limits<int16_t>::max();
  int16_t& lastUID = realm.State<GuildCounter>().lastUID;
  // One try for each possible number, so the search ends even when all of them are in use.
  for (int tried = 0; tried < top; ++tried) {
    // After 41 comes 42; after 32767, or from a fresh 0, comes 1. lastUID refers to the realm's
    // counter, so the next founding goes on from here and not from the bottom.
    lastUID = static_cast<int16_t>(lastUID >= 1 && lastUID < top ? lastUID + 1 : 1);
    if (!named.contains(lastUID) && !FindGuild(realm, lastUID)) return lastUID;
  }
  throw Refusal(ErrorCode::ACCOUNT_RESTRICTED_CONTENT);
}

Guild& AddGuild(Player& master, const GuildInfo& info) {
  const int16_t uid = FreeGuildNumber(master.realm);
  Guild& guild = master.realm.State<Guild>(uid);
  guild.info = info;
  // Has to follow the copy, which overwrites the uid with the one in info.
  guild.info.uid = uid;
  SetRank(guild, master, Rank::GuildMaster);
  return guild;
}

// Throws at the first rule that is broken. Callers trim the name beforehand, so that blanks at its
// ends do not count towards the length. A flagID of 0 stands for no flag and needs no row.
void RequireProper(const Realm& realm, const std::string& name, const std::string& introduction, int16_t flagID) {
  const int length = Utf16Length(name);
  Require(length >= minNameLength && length <= maxNameLength, ErrorCode::INVALID_GUILD_NAME_LENGTH);
  Require(IsPlainName(name), ErrorCode::INVALID_GUILD_NAME_TEXT);
  Require(Utf16Length(introduction) <= GUILD_INTRO_MAX_LENGTH, ErrorCode::INVALID_GUILD_INTRO_LENGTH);
  Require(IsPlainText(introduction), ErrorCode::INVALID_GUILD_INTRO_TEXT);
  Require(flagID == 0 || realm.tables.FlagAttributeMap(flagID), ErrorCode::INVALID_GUILD_INFO);
}

// A name that reads as another guild's is taken, as with nicknames: in another case, width or script.
bool IsTaken(Realm& realm, const std::string& name, int64_t exceptByUID = 0) {
  const Store& filed = realm.Filed();
  // The name is reduced in two ways, and each form is looked up in the field that holds the same
  // form of the guilds' names. A match in either is enough.
  for (const auto& [field, skeleton] : {std::pair(Guild::nameSkeletonField, NameSkeleton(name)),
                                        std::pair(Guild::foldedNameSkeletonField, FoldedNameSkeleton(name))}) {
    for (int64_t uid : filed.IdsWhere(Guild::kind, field, skeleton)) {
      // Lets an edited guild keep its name, or change only its case. The default of 0 excepts
      // nobody, as numbers start at 1.
      if (uid != exceptByUID) return true;
    }
  }
  return false;
}

RESULT_GUILD_CREATE Found(Player& player, const REQUEST_GUILD_CREATE& request) {
  const std::string name(Trim(request.guildName));
  // Asks for more than not being a member: an application that is still waiting also sets
  // guildUID, and so bars the player from founding.
  Require(player.guildUserInfo.guildUID == 0, ErrorCode::ALREADY_JOINED_GUILD);
  RequireProper(player.realm, name, request.guildIntroduce, request.flagID);
  if (IsTaken(player.realm, name)) return {.isSuccess = foundedNameIsTaken, .remainGold = player.clientInfo.gold};

  // Comes after the checks of the name, the introduction and the flag, so that a taken name costs
  // nothing.
  player.SpendGold(player.realm.Config("GuildCreatePrice"));
  const Guild& guild =
      AddGuild(player, {.nickname = name, .introduce = request.guildIntroduce, .flagID = request.flagID});
  return {.remainGold = player.clientInfo.gold, .guildUID = guild.info.uid};
}

RESULT_GUILD_EDIT_INFO Edit(Player& player, const REQUEST_GUILD_EDIT_INFO& request) {
  // A reference into the guild, so the assignments below are the edit itself. They stand after the
  // last check, so that a refused edit leaves no half-changed guild.
  GuildInfo& info = GuildOf(player, Rank::GuildMaster).info;
  const std::string name(Trim(request.nameText));
  RequireProper(player.realm, name, request.introduceText, request.flagID);
  Require(request.guildJoinType >= GuildJoinType::Auto && request.guildJoinType <= GuildJoinType::Invite,
          ErrorCode::INVALID_GUILD_INFO);
  if (IsTaken(player.realm, name, info.uid)) return {.result = editedNameIsTaken};

  info.nickname = name;
  info.introduce = request.introduceText;
  info.flagID = request.flagID;
  info.joinType = request.guildJoinType;
  // Compared with the account level only when the guild's rule is TeamLevel. A negative value
  // becomes 0, which lets everyone in.
  info.joinValue = std::clamp(request.joinValue, 0, MAX_ACCOUNT_LEVEL);
  return {};
}

// An applicant gets the guild applied to, since guildUID is set while the application waits.
// Without a guild the answer is a default GuildInfo.
GuildInfo OwnGuildInfo(Player& player) {
  const Guild* guild = FindGuild(player.realm, player.guildUserInfo.guildUID);
  return guild ? guild->info : GuildInfo();
}

RESULT_GUILD_INFO TellGuild(Player& player, const REQUEST_GUILD_INFO&) { return {.guildInfo = OwnGuildInfo(player)}; }

void AddGuildToSignIn(Player& player, RESPONSE_ACCOUNT_LOGIN& answer) { answer.guildInfo = OwnGuildInfo(player); }

// Oldest first.
WireList<GuildInfo> InfosOf(Realm& realm, const std::set<int64_t>& uids) {
  WireList<GuildInfo> found = wireEmpty;
  for (int64_t uid : uids) {
    // The set is sorted by uid, so past the limit it is the highest that are dropped. Each uid
    // must belong to a guild, since State would make an empty one for a stranger.
    if (found.size() < maxSearchResults) found.push_back(realm.State<Guild>(uid).info);
  }
  return found;
}

RESULT_GUILD_RECOMMEND Recommend(Player& player, const REQUEST_GUILD_RECOMMEND&) {
  Realm& realm = player.realm;
  // Picks guilds that are below the member limit, so a full one is not recommended. The join rule
  // is not looked at.
  const std::vector<int64_t> open = realm.Filed().IdsBelow(Guild::kind, Guild::memberCountField,
                                                           realm.Config("GuildMaxMemberCount"), maxSearchResults);
  return {.recommendGuildList = InfosOf(realm, {open.begin(), open.end()})};
}

// By any part of the name, as it reads, or by the uid.
RESULT_GUILD_SEARCH Search(Player& player, const REQUEST_GUILD_SEARCH& request) {
  Realm& realm = player.realm;
  const std::vector<int64_t> named = realm.Filed().IdsContaining(
      Guild::kind, Guild::nameSkeletonField, NameSkeleton(Trim(request.nickName)), maxSearchResults);
  std::set<int64_t> found(named.begin(), named.end());
  // May bring the set to one above the limit, which InfosOf cuts back.
  if (FindGuild(realm, request.uid)) found.insert(request.uid);
  return {.guildInfoList = InfosOf(realm, found)};
}

// The strongest bots lead them, and the weakest stay free to be invited.
void AddBotGuilds(Realm& realm) {
  using enum GuildJoinType;
  constexpr int membersEach = 3;
  const auto charter = [](const char* name, const char* motto, int16_t flagID, GuildJoinType rule, int points) {
    return GuildInfo{
        .point = points, .nickname = name, .introduce = motto, .joinType = rule, .joinValue = 20, .flagID = flagID};
  };
  const std::array charters{
      charter("Lionheart", "All are welcome. Bring a sword, or at least some snacks.", 1, Auto, 4820),
      charter("Winter Wolves", "Seasoned hunters who take to the war map every day.", 2, TeamLevel, 3960),
      charter("달빛 기사단", "매너 좋은 분들과 오래 함께하고 싶습니다.", 9, Admission, 2710),
      charter("The Old Crown", "We will find you when you are ready.", 7, Invite, 6340),
      charter("Oak and Ember", "A quiet fireside for those who play at their own pace.", 11, Auto, 1150)};

  const std::vector<Player*> bots = realm.Players();
  // Place 0 is the end of the list, where the strongest bot stands.
  const auto botAt = [&](int place) -> Player& { return *bots.at(bots.size() - 1 - place); };
  for (int index = 0; index < CountOf(charters); ++index) {
    Guild& guild = AddGuild(botAt(index), charters[index]);
    for (int seat = 1; seat < membersEach; ++seat) {
      // Seats are dealt in turns from the strongest down: of the five guilds, the first gets
      // places 0, 5 and 10, and the last gets 4, 9 and 14. That takes 15 bots, and at() throws if
      // there are fewer.
      SetRank(guild, botAt(index + seat * CountOf(charters)), seat == 1 ? Rank::SubGuildMaster : Rank::Normal);
    }
  }
}

}  // namespace

void AddGuildRoutes(Routes& routes) {
  routes.Add(Found);
  routes.Add(Edit);
  routes.Add(TellGuild);
  routes.Add(Recommend);
  routes.Add(Search);
  // The war's seeding hook needs these guilds, so this one has to be pushed before it.
  routes.onSeed.push_back(AddBotGuilds);
  routes.onSignIn.push_back(AddGuildToSignIn);
}

}  // namespace Sandbox
