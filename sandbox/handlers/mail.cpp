// Collecting mail, finding players and writing to them.
#include "wire/messages/mail.hpp"

#include "base/utf16.hpp"
#include "sandbox/handlers/features.hpp"
#include "sandbox/names.hpp"
#include "sandbox/routes.hpp"

namespace Sandbox {
namespace {

// Turns collected mail into rewards, looks up players by name and puts letters straight into
// another player's mailbox. Collect and Welcome are the two ends of one path: the gift attached to
// a new account's first mail is paid out when that mail is collected. Welcome is not a route but
// runs from the onNewAccount hook.
constexpr std::string_view forbiddenInLetters = "#$%^&*\\=+|/";
constexpr std::array welcomeGift{Reward{RewardType::Gold, 0, 5'000}, Reward{RewardType::Crystal, 0, 30}};

RESULT_READ_MAIL Collect(Player& player, const REQUEST_READ_MAIL& request) {
  // A copy, because RemoveMail takes the stored mail away while its UID and reward lists are still
  // read below.
  const MailInfo mail = Require(player.mails, request.mailUID, ErrorCode::NOT_HAVE_MAIL);
  player.RemoveMail(mail.uID);
  std::vector<Reward> rewards;
  rewards.reserve(mail.rewardType.size());
  for (size_t place = 0; place < mail.rewardType.size(); ++place) {
    // The three lists run in parallel, led by the types. If the IDs or counts are shorter, at()
    // throws instead of reading past their end.
    rewards.push_back({mail.rewardType[place], mail.rewardID.at(place), mail.rewardCount.at(place)});
  }
  const Loot loot = player.Give(rewards);
  // A reference read after Give, so the answer shows the balances with the rewards included.
  const ClientInfo& purse = player.clientInfo;
  return {.mailUID = mail.uID,
          .gold = purse.gold,
          .crystal = purse.crystal,
          .stamina = purse.stamina,
          .medal = purse.arenaMedal,
          .refreshStaminaTime = purse.refreshStaminaTime,
          .itemInfoList = loot.items,
          .runeInfoList = loot.runes};
}

RESULT_SEARCH_USER FindUsers(Player& player, const REQUEST_SEARCH_USER& request) {
  WireList<UserInfoSimple> found = wireEmpty;
  for (const Player* other : player.realm.PlayersFoundBy(request.nickName, maxSearchResults, player.UID())) {
    const ClientInfo& info = other->clientInfo;
    found.push_back({info.uID, info.nickName, info.emblem, info.accountLevel});
  }
  return {.userInfoList = found};
}

RESULT_SEND_MAIL_USER SendLetter(Player& player, const REQUEST_SEND_MAIL_USER& request) {
  Player* receiver = player.realm.FindPlayer(request.receiverUserUID);
  Require(receiver != nullptr, ErrorCode::ACCOUNT_NOT_VALID);
  // One forbidden character anywhere is enough to refuse the letter. The length is counted in
  // UTF-16 units, so a character outside the basic plane, such as an emoji, counts as two.
  Require(request.contents.find_first_of(forbiddenInLetters) == std::string::npos &&
              Utf16Length(request.contents) <= MAX_MAIL_CONTENTS_SIZE,
          ErrorCode::ACCOUNT_RESTRICTED_CONTENT);
  // The limit applies to the receiver's mailbox, and it is checked here before the letter is
  // delivered.
  Require(receiver->mails.size() < mailboxSize, mailboxFull);
  receiver->ReceiveMail({.mailType = MailType::User,
                         .evenID = player.UID(),
                         .titleText = player.clientInfo.nickName,
                         .contentsText = request.contents});
  return {};
}

void Welcome(Player& player, Profile) {
  player.ReceiveMail({.mailType = MailType::Operator, .titleText = "WelcomeTitle", .contentsText = "WelcomeContent"},
                     welcomeGift);
}

}  // namespace

void AddMailRoutes(Routes& routes) {
  routes.Add(Collect);
  routes.Add(FindUsers);
  routes.Add(SendLetter);
  routes.onNewAccount.push_back(Welcome);
}

}  // namespace Sandbox
