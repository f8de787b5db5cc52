/*
 * Exercises name changes, emblems, coupons, recommenders and account links by sending requests to
 * the sandbox as a player's client would. A request that should fail goes through RefusalOf, which
 * gives the error code, and one that should be answered goes through Ask, whose result is then
 * checked. Expected balances are worked out from start, the sign-in data of the fixture's own
 * player, so a charge too many shows up as a wrong total. Tests that need another account sign in
 * under another device name.
 */
#include "wire/messages/profile.hpp"

#include "base/strings.hpp"
#include "tests/sandbox/sandbox_test.hpp"
#include "wire/messages/mail.hpp"

namespace Sandbox {
namespace {

using Profiles = SandboxTest<Profile::Starter>;

TEST_F(Profiles, OnlyAFreeAndPlainNicknameIsPaidFor) {
  const auto rename = [](const char* name) { return REQUEST_CHANGE_NICKNAME{.changeNickname = name}; };
  EXPECT_EQ(client.RefusalOf(rename(" a ")), ErrorCode::NICKNAME_LENGTH);
  // A name that chat would draw otherwise, blanks collapsed, or that holds a mark that draws as nothing, could pass for
  // another.
  for (const char* name : {"<b>bold", "Hero  1021", "Hero\u3000\u3164", "Hero \u200B1021", "Hero\v1021",
                           "Hero1021\uFE0F", "Hero\u200D1021"})
    EXPECT_EQ(client.RefusalOf(rename(name)), ErrorCode::NICKNAME_HAVE_SPECIAL_CHARACTERS) << name;
  EXPECT_NE(client.Ask<RESULT_CHANGE_NICKNAME>(rename("bramble")).existNickName, 0);
  // Sixteen Hangul syllables take 48 bytes in UTF-8, so a limit counted in bytes would have to
  // allow for that. The balance is exactly 20 below the one at sign-in, which also shows that the
  // failed attempts before it cost nothing.
  EXPECT_EQ(client.Ask<RESULT_CHANGE_NICKNAME>(rename("가나다라마바사아자차카타파하가나")).remainCrystal,
            start.clientInfo.crystal - 20);
}

TEST_F(Profiles, APlayerMayWriteTheirOwnNameInAnotherCase) {
  const std::string own = start.clientInfo.nickName;
  std::string upper = own;
  // The parameter is unsigned char because toupper is undefined for negative values other than
  // EOF, and a plain char can hold those.
  std::ranges::transform(upper, upper.begin(), [](unsigned char letter) { return std::toupper(letter); });
  int crystal = start.clientInfo.crystal;
  for (const std::string& name : {upper, ToLower(own), own}) {
    const auto renamed = client.Ask<RESULT_CHANGE_NICKNAME>(REQUEST_CHANGE_NICKNAME{.changeNickname = name});
    EXPECT_EQ(renamed.existNickName, 0) << name;
    EXPECT_EQ(renamed.changedNickname, name);
    // The subtraction moves the running balance as it is compared, so the three renames must leave
    // 20, 40 and 60 less than at the start.
    EXPECT_EQ(renamed.remainCrystal, crystal -= 20) << "paid like any other rename";
  }
}

// Chat names each line's writer, so a name that draws as a taken one, or mixes scripts as no real name does, would let
// its holder speak for another.
TEST_F(Profiles, ANameThatReadsAsATakenOneIsRefused) {
  TestClient other, third;
  const std::string taken = other.SignIn("tablet").clientInfo.nickName;
  ASSERT_EQ(taken.substr(0, 5), "Hero1");
  const std::string digits = taken.substr(4);
  third.SignIn("laptop");
  EXPECT_EQ(third.Ask<RESULT_CHANGE_NICKNAME>(REQUEST_CHANGE_NICKNAME{.changeNickname = "Coco"}).existNickName, 0);
  const auto rename = [&](const std::string& name) {
    return client.Ask<RESULT_CHANGE_NICKNAME>(REQUEST_CHANGE_NICKNAME{.changeNickname = name});
  };
  // A name that someone holds gets an ordinary answer with existNickName set, while one that is
  // not allowed gets an error code, hence two helpers.
  const auto refusal = [&](const std::string& name) {
    return client.RefusalOf(REQUEST_CHANGE_NICKNAME{.changeNickname = name});
  };
  EXPECT_NE(rename("HERO" + digits).existNickName, 0);
  // A capital I reads as a small l to the skeleton, and as an i in another case.
  TestClient fourth;
  fourth.SignIn("watch");
  EXPECT_EQ(fourth.Ask<RESULT_CHANGE_NICKNAME>(REQUEST_CHANGE_NICKNAME{.changeNickname = "Iris"}).existNickName, 0);
  EXPECT_NE(rename("IRIS").existNickName, 0);
  EXPECT_NE(rename("iris").existNickName, 0);
  // Cyrillic letters among Latin ones, full-width forms, a capital I for the one, and Cyrillic letters alone that look
  // Latin; then scripts that no real name mixes.
  for (const std::string& name : {"\u041D\u0435r\u043E" + digits, "\uFF28\uFF45\uFF52\uFF4F" + digits,
                                  "HeroI" + digits.substr(1), std::string("\u0421\u043E\u0441\u043E")})
    EXPECT_EQ(refusal(name), ErrorCode::NICKNAME_HAVE_SPECIAL_CHARACTERS) << name;
  // Latin letters mixed with Cyrillic ones, with Greek ones and with Arabic-Indic digits. None of
  // these copies a name taken in this test, so the mixture itself has to cause the refusal.
  for (const std::string& name : {"\u0412a\u0441\u044Fya", "Bo\u03B2\u03B1", "Ali\u0661\u0662"})
    EXPECT_EQ(refusal(name), ErrorCode::NICKNAME_HAVE_SPECIAL_CHARACTERS) << name;

  // Korean players mix Hangul with Latin letters and digits; one script alone is fine.
  for (const std::string& name : {"\uAE40Hero7", "\uD64D\uAE38\uB3D9", "\u0412\u0430\u0441\u044F", "Vasya"})
    EXPECT_EQ(rename(name).changedNickname, name) << name;
  // Every look-up of a player by name reads names alike.
  const auto recommend = REQUEST_ENTER_RECOMMENDER{.recommenderName = "\uFF28\uFF25\uFF32\uFF2F" + digits};
  EXPECT_EQ(client.Ask<RESULT_ENTER_RECOMMENDER>(recommend).recommenderName, taken);
  // The three Cyrillic letters read as coc, the beginning of Coco, so part of a name is enough for
  // the search.
  const auto found = client.Ask<RESULT_SEARCH_USER>(REQUEST_SEARCH_USER{.nickName = "\u0441\u043E\u0441"});
  ASSERT_EQ(found.userInfoList.size(), 1u);
  EXPECT_EQ(found.userInfoList[0].nickName, "Coco");
}

TEST_F(Profiles, AnEmblemIsAPortraitThatThePlayerHasEarned) {
  for (const char* sprite : {"HeroIconEllin02", "HeroIconKarman01"}) {
    EXPECT_EQ(client.RefusalOf(REQUEST_CHANGE_EMBLEM{.changeEmblem = sprite}), ErrorCode::HERO_NOT_VALID_UID);
  }
  client.Ask<RESULT_CHANGE_EMBLEM>(REQUEST_CHANGE_EMBLEM{.changeEmblem = "HeroIconEllin01"});
  // Signing in again reads back what the server kept, not just what it answered.
  EXPECT_EQ(client.SignIn().clientInfo.emblem, "HeroIconEllin01");
}

TEST_F(Profiles, ACouponPaysEachAccountOnce) {
  const auto coupon = [](const char* code) { return REQUEST_ENTER_COUPON{.couponString = code}; };
  EXPECT_EQ(client.Ask<RESULT_ENTER_COUPON>(coupon("WELCOME")).gold, start.clientInfo.gold + 5000);
  // The code in small letters counts as the one already used, not as an unknown one.
  EXPECT_EQ(client.RefusalOf(coupon("welcome")), ErrorCode::COUPON_INVALID_ALREADY_USE);
  EXPECT_EQ(client.RefusalOf(coupon("NEWYEAR2020")), ErrorCode::COUPON_INVALID_DATE);
  EXPECT_EQ(client.RefusalOf(coupon("guess")), ErrorCode::COUPON_INVALID_COUPON_STRING);
  // The same client moves to another account, where the code pays again: use is recorded by
  // account, not by connection.
  client.SignIn("tablet");
  EXPECT_EQ(client.Ask<RESULT_ENTER_COUPON>(coupon("WELCOME")).finalItemInfoList.at(0).count, 10);
}

TEST_F(Profiles, ARecommenderIsNamedOnceAndThankedByMail) {
  TestClient newcomer;
  const ClientInfo own = newcomer.SignIn("tablet").clientInfo;
  const auto name = [&](const WireText& nickName) {
    return newcomer.Ask<RESULT_ENTER_RECOMMENDER>(REQUEST_ENTER_RECOMMENDER{.recommenderName = nickName});
  };
  // Naming oneself gives 0 and does not use up the one chance, as the next call still succeeds
  // with 1.
  EXPECT_EQ(name(own.nickName).result, 0);
  EXPECT_EQ(name(start.clientInfo.nickName).result, 1);
  const auto again = name("Bramble");
  EXPECT_EQ(again.result, -1);
  // Measured from the balance at sign-in, so the 50 crystals have been paid once after three
  // attempts.
  EXPECT_EQ(again.remainCrystal, own.crystal + 50);

  EXPECT_EQ(client.Receive<SEND_MAIL>().mailInfo.evenID, 1);
  EXPECT_EQ(client.Ask<RESULT_RECOMMEND_INFO>(REQUEST_RECOMMEND_INFO{}).recommendCount, 1);
  sandbox.EditPlayer([](Player& player) { player.AddAccountExp(100'000); });
  EXPECT_THAT(client.Receive<SEND_MAIL>().mailInfo.rewardCount, testing::ElementsAre(100));
}

TEST_F(Profiles, ATokenOpensTheAccountThatThePlayerChose) {
  const auto link = [](TestClient& client, int mode) {
    return client.Ask<RESULT_ACCOUNT_CONNECT>(REQUEST_ACCOUNT_CONNECT{.token = "token", .connectMode = mode});
  };
  const auto signInWithToken = [](TestClient& client) {
    // The device stays the tablet in both sign-ins below, so only the token can lead to the other
    // account.
    const REQUEST_ACCOUNT_LOGIN request{.ConnetType = ConnectType::GoogleToken, .DeviceID = "tablet", .Token = "token"};
    return client.Ask<RESPONSE_ACCOUNT_LOGIN>(request).clientInfo.uID;
  };
  EXPECT_EQ(link(client, 0).isSuccess, 0);

  TestClient tablet;
  const int64_t tabletUID = tablet.SignIn("tablet").clientInfo.uID;
  // With mode 0 a token that is already linked is not moved; the answer names the account that
  // holds it. Mode 2 then keeps that account, and mode 1 further down gives the token to the
  // tablet's.
  EXPECT_EQ(link(tablet, 0).anotherAccountNickName, start.clientInfo.nickName);
  EXPECT_EQ(link(tablet, 2).isSuccess, 0);
  EXPECT_EQ(signInWithToken(tablet), start.clientInfo.uID);

  // The token has just opened the first player's account, so the client returns to the tablet's
  // own before linking again.
  tablet.SignIn("tablet");
  EXPECT_EQ(link(tablet, 1).isSuccess, 0);
  EXPECT_EQ(signInWithToken(tablet), tabletUID);
}

}  // namespace
}  // namespace Sandbox
