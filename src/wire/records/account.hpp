// The player's account and the proofs of who they are.
#pragma once

#include "wire/records/system_time.hpp"
#include "wire/values.hpp"

namespace MsgStruct {

// Holds the records that the session, shop and mail messages embed: the player's own state, VIP
// standing, a Game Center identity proof and the short form of a user. They derive from no message
// base and have no Protocol id; WIRE_FIELDS gives their layout inside the message that carries
// them.
struct ClientInfo {
  int64_t uID = 0;
  WireText nickName;
  WireText deviceID;
  WireText emblem;
  int32_t gold = 0;
  int32_t arenaMedal = 0;
  // Nothing in the record adds the two up, so whoever fills it keeps the three in step: 30 in
  // crystalPaid and 70 in crystalFree go with 100 here.
  int32_t crystal = 0;  // paid and free together
  int32_t crystalPaid = 0;
  int32_t crystalFree = 0;
  int32_t stamina = 0;
  int32_t accountLevel = 0;
  int32_t accountExp = 0;
  int32_t maxFriendCount = 0;
  int32_t isTakeDailyGift = 0;
  int32_t continueLoginDayCount = 0;
  int32_t osType = 0;                // an OSType
  WireList<int64_t> deployHeroUIDs;  // the story deck
  int32_t tutorialStep = 0;
  SYSTEMTIME lastDayQuestResetTime;
  SYSTEMTIME recentLoginTime;
  SYSTEMTIME lastGamePlayTime;
  SYSTEMTIME refreshStaminaTime;

  WIRE_FIELDS(uID, nickName, deviceID, emblem, gold, arenaMedal, crystal, crystalPaid, crystalFree, stamina,
              accountLevel, accountExp, maxFriendCount, isTakeDailyGift, continueLoginDayCount, osType, deployHeroUIDs,
              tutorialStep, lastDayQuestResetTime, recentLoginTime, lastGamePlayTime, refreshStaminaTime)
};

struct VIPInfo {
  int32_t lv = 0;
  int32_t exp = 0;
  // RESULT_BUY_STAMINA and RESULT_BUY_GOLD bring counts of the same names, so this copy goes stale
  // after a purchase unless it is updated from them.
  int32_t buyStaminaCount = 0;
  int32_t buyGoldCount = 0;
  int32_t ResetArenaChance = 0;
  SYSTEMTIME LastChargeTime;

  WIRE_FIELDS(lv, exp, buyStaminaCount, buyGoldCount, ResetArenaChance, LastChargeTime)
};

struct GameCenterAuth {
  WireText playerID;
  WireText bundleID;
  WireText publicKeyURL;
  // Game Center hands out signature and salt as raw bytes, so they travel here in a text form. The
  // signature covers player id, bundle id, timestamp and salt, and a change to one of them makes
  // verification fail.
  WireText signature;
  WireText salt;
  int64_t timestamp = 0;

  WIRE_FIELDS(playerID, bundleID, publicKeyURL, signature, salt, timestamp)
};

struct UserInfoSimple {
  int64_t userUID = 0;
  WireText nickName;
  WireText emblem;
  int32_t accountLv = 0;

  WIRE_FIELDS(userUID, nickName, emblem, accountLv)
};

}  // namespace MsgStruct
