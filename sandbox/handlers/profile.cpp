// The player's name and emblem, the tutorial step, play time, recommenders and coupons.
#include "wire/messages/profile.hpp"

#include <fmt/format.h>

#include "base/strings.hpp"
#include "base/utf16.hpp"
#include "sandbox/handlers/features.hpp"
#include "sandbox/names.hpp"
#include "sandbox/routes.hpp"

namespace Sandbox {
namespace {

constexpr int nicknamePrice = 20;
constexpr int recommendedEvent = 1;

enum RecommendResult { AlreadyRecommended = -1, NoSuchPlayer = 0, Recommended = 1 };

struct Coupon {
  DateTime expiry;
  std::vector<Reward> rewards;
};

// By their codes in lower case.
const OrderedMap<std::string, Coupon>& Coupons() {
  using enum RewardType;
  static const OrderedMap<std::string, Coupon> coupons = {
      {"welcome", {DateTime::MaxValue(), {{Gold, 0, 5000}, {Crystal, 0, 100}, {Item, ENCHANT_STONE_ID, 10}}}},
      {"onward", {DateTime::MaxValue(), {{Stamina, 0, 60}, {Item, RAID_TICKET_ID, 10}}}},
      {"newyear2020", {DateTime(2020, 2, 1), {{Crystal, 0, 200}}}}};
  return coupons;
}

struct UsedCoupons {
  static constexpr char kind[] = "used coupons";
  WireMap<std::string, bool> codes;
  WIRE_FIELDS(codes)
};

RESULT_CHANGE_NICKNAME ChangeNickname(Player& player, const REQUEST_CHANGE_NICKNAME& request) {
  const std::string name(Trim(request.changeNickname));
  const int length = Utf16Length(name);
  Require(length >= NICKNAME_MIN_LENGTH && length <= NICKNAME_MAX_LENGTH, ErrorCode::NICKNAME_LENGTH);
  // A line names its writer, so a name must read as no other: chat draws it on one row with its blanks collapsed, and
  // a mark that draws as nothing would make it look like the name without it.
  const bool readsAsItStands = OnOneRow(name) == name && !HoldsUnseenMark(name);
  Require(IsPlainName(name) && readsAsItStands && !MixesScripts(name), ErrorCode::NICKNAME_HAVE_SPECIAL_CHARACTERS);
  std::vector<Player*> holders = player.realm.PlayersNamed(name);
  // The player's own name may be written anew, in another case too.
  std::erase(holders, &player);
  if (!holders.empty()) {
    // The same name in another case is taken; one that only looks like it would pass for its holder.
    Require(ToLower(holders.front()->clientInfo.nickName) == ToLower(name),
            ErrorCode::NICKNAME_HAVE_SPECIAL_CHARACTERS);
    return {.existNickName = 1, .remainCrystal = player.clientInfo.crystal};
  }

  player.SpendCrystal(nicknamePrice);
  player.clientInfo.nickName = name;
  for (auto& [id, session] : player.realm.universe.sessions) {
    if (session.accountUID == player.UID()) session.nickName = name;
  }
  return {.changedNickname = name, .remainCrystal = player.clientInfo.crystal};
}

// A hero has a portrait for each enchant level that it has reached.
bool OwnsPortrait(const Player& player, const std::string& sprite) {
  for (const auto& [uid, hero] : player.heroes) {
    for (int level = 0; level <= hero.enchantLv; ++level) {
      if (sprite == fmt::format("{}0{}", player.tables.MonsterAttributeMap(hero.iD).iconName, level + 1)) return true;
    }
  }
  return false;
}

RESULT_CHANGE_EMBLEM ChangeEmblem(Player& player, const REQUEST_CHANGE_EMBLEM& request) {
  Require(OwnsPortrait(player, request.changeEmblem), ErrorCode::HERO_NOT_VALID_UID);
  player.clientInfo.emblem = request.changeEmblem;
  return {.changedEmblem = request.changeEmblem};
}

// The tutorial is offered until its battle is entered (stages.cpp), so a start whose answer is lost is offered again.
RESULT_TUTORIAL_START StartTutorial(Player& player, const REQUEST_TUTORIAL_START&) {
  return {.proceedToturialStep = std::max(player.clientInfo.tutorialStep, 1)};
}

// A report of no time at all is the client's word that it has taken the answer that begins or continues its battle.
void NotePlayTime(Player& player, const REQUEST_SEND_PLAY_TIME& request) {
  player.clientInfo.lastGamePlayTime = player.realm.now;
  if (request.addPlayTime == 0) player.HearRun();
}

int CountRecommendations(const Player& player) {
  return static_cast<int>(player.realm.Filed().CountWhere(Account::kind, AccountField::recommender, player.UID()));
}

RESULT_RECOMMEND_INFO TellRecommendations(Player& player, const REQUEST_RECOMMEND_INFO&) {
  const Player* recommender = player.realm.FindPlayer(player.recommenderUID);
  return {.recommenderName = recommender ? recommender->clientInfo.nickName : WireText(wireEmpty),
          .recommendCount = CountRecommendations(player)};
}

void RewardRecommender(Player& recommender, const std::string& newcomer) {
  const int count = CountRecommendations(recommender);
  for (const RecommendRewardAttribute& row : recommender.tables.recommendRewardAttributes) {
    if (row.recommendCount != count) continue;
    recommender.ReceiveMail({.mailType = MailType::Operator,
                             .evenID = recommendedEvent,
                             .titleText = newcomer,
                             .contentsText = fmt::format("{}&{}", count, newcomer)},
                            std::array{Reward{row.rewardType, row.rewardID, row.rewardCount}});
  }
}

RESULT_ENTER_RECOMMENDER NameRecommender(Player& player, const REQUEST_ENTER_RECOMMENDER& request) {
  player.realm.RequireFeature("EnableRecommender");
  const auto answer = [&](RecommendResult result, const WireText& name) {
    return RESULT_ENTER_RECOMMENDER{.result = result,
                                    .recommenderName = name,
                                    .crystalFree = player.clientInfo.crystalFree,
                                    .remainCrystal = player.clientInfo.crystal};
  };
  if (const Player* named = player.realm.FindPlayer(player.recommenderUID)) {
    return answer(AlreadyRecommended, named->clientInfo.nickName);
  }
  Player* recommender = player.realm.FindPlayerNamed(Trim(request.recommenderName));
  if (!recommender || recommender == &player) return answer(NoSuchPlayer, wireEmpty);

  player.recommenderUID = recommender->UID();
  player.AddCrystal(player.realm.Config("RecommendCrystalReward"));
  RewardRecommender(*recommender, player.clientInfo.nickName);
  return answer(Recommended, recommender->clientInfo.nickName);
}

RESULT_ENTER_COUPON RedeemCoupon(Player& player, const REQUEST_ENTER_COUPON& request) {
  player.realm.RequireFeature("EnableCouponAOS");
  const std::string code = ToLower(Trim(request.couponString));
  const Coupon& coupon = Require(Coupons(), code, ErrorCode::COUPON_INVALID_COUPON_STRING);
  Require(player.realm.now < coupon.expiry, ErrorCode::COUPON_INVALID_DATE);
  Require(!std::exchange(player.State<UsedCoupons>().codes[code], true), ErrorCode::COUPON_INVALID_ALREADY_USE);

  const Loot loot = player.Give(coupon.rewards);
  RESULT_ENTER_COUPON answer{.gold = player.clientInfo.gold,
                             .remainCrystal = player.clientInfo.crystal,
                             .stamina = player.clientInfo.stamina,
                             .medal = player.clientInfo.arenaMedal,
                             .finalItemInfoList = loot.items};
  for (const Reward& reward : coupon.rewards) {
    answer.thisItemInfoList.push_back({.Type = reward.type, .ID = reward.id, .Count = reward.count});
  }
  return answer;
}

}  // namespace

void AddProfileRoutes(Routes& routes) {
  routes.Add(ChangeNickname);
  routes.Add(ChangeEmblem);
  routes.Add(StartTutorial);
  routes.Add(NotePlayTime);
  routes.Add(TellRecommendations);
  routes.Add(NameRecommender);
  routes.Add(RedeemCoupon);
}

}  // namespace Sandbox
