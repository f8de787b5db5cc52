// The player's name, emblem, tutorial step and play time, recommenders and coupons.
#pragma once

#include "wire/message.hpp"
#include "wire/records/heroes.hpp"
#include "wire/records/shops.hpp"

namespace MsgStruct {

// Changes how a player appears to others, tracks the tutorial and play time, and redeems
// recommenders and coupons. A text the player enters goes out in a request, and the replies for
// nickname, emblem and recommender hold the text that now stands. The nickname, recommender and
// coupon replies also bring the crystals left.
struct REQUEST_CHANGE_NICKNAME : Request<REQUEST_CHANGE_NICKNAME, Protocol::REQUEST_CHANGE_NICKNAME> {
  WireText changeNickname;
  WIRE_FIELDS(changeNickname)
};

struct RESULT_CHANGE_NICKNAME : Result<RESULT_CHANGE_NICKNAME, Protocol::RESULT_CHANGE_NICKNAME> {
  // Zero is the good outcome, the reverse of a success flag, so test this before taking
  // changedNickname as the new name. It is also the initial value, and an unfilled reply therefore
  // reads as accepted.
  int32_t existNickName = 0;  // not 0: the name is taken
  WireText changedNickname;
  int32_t remainCrystal = 0;
  WIRE_FIELDS(existNickName, changedNickname, remainCrystal)
};

struct REQUEST_CHANGE_EMBLEM : Request<REQUEST_CHANGE_EMBLEM, Protocol::REQUEST_CHANGE_EMBLEM> {
  WireText changeEmblem;
  WIRE_FIELDS(changeEmblem)
};

struct RESULT_CHANGE_EMBLEM : Result<RESULT_CHANGE_EMBLEM, Protocol::RESULT_CHANGE_EMBLEM> {
  WireText changedEmblem;
  WIRE_FIELDS(changedEmblem)
};

struct REQUEST_TUTORIAL_START : Request<REQUEST_TUTORIAL_START, Protocol::REQUEST_TUTORIAL_START> {
  // The request names the step completed and the reply the step to go on with, so the next step is
  // taken from the reply and not worked out by adding one.
  int32_t completeTutorialStep = 0;
  WIRE_FIELDS(completeTutorialStep)
};

struct RESULT_TUTORIAL_START : Result<RESULT_TUTORIAL_START, Protocol::RESULT_TUTORIAL_START> {
  int32_t proceedToturialStep = 0;
  WIRE_FIELDS(proceedToturialStep)
};

struct REQUEST_SEND_PLAY_TIME : Request<REQUEST_SEND_PLAY_TIME, Protocol::REQUEST_SEND_PLAY_TIME> {
  // An amount to add, not a running total: reports of 60 and 30 make 90. The sender's counter must
  // restart after each report, or time is counted twice.
  int32_t addPlayTime = 0;  // seconds
  WIRE_FIELDS(addPlayTime)
};

struct REQUEST_RECOMMEND_INFO : Request<REQUEST_RECOMMEND_INFO, Protocol::REQUEST_RECOMMEND_INFO> {};

struct RESULT_RECOMMEND_INFO : Result<RESULT_RECOMMEND_INFO, Protocol::RESULT_RECOMMEND_INFO> {
  WireText recommenderName;
  int32_t recommendCount = 0;
  WIRE_FIELDS(recommenderName, recommendCount)
};

struct REQUEST_ENTER_RECOMMENDER : Request<REQUEST_ENTER_RECOMMENDER, Protocol::REQUEST_ENTER_RECOMMENDER> {
  WireText recommenderName;
  WIRE_FIELDS(recommenderName)
};

struct RESULT_ENTER_RECOMMENDER : Result<RESULT_ENTER_RECOMMENDER, Protocol::RESULT_ENTER_RECOMMENDER> {
  int32_t result = 0;
  WireText recommenderName;
  int32_t crystalFree = 0;
  int32_t remainCrystal = 0;

  WIRE_FIELDS(result, recommenderName, crystalFree, remainCrystal)
};

struct REQUEST_ENTER_COUPON : Request<REQUEST_ENTER_COUPON, Protocol::REQUEST_ENTER_COUPON> {
  WireText couponString;
  WIRE_FIELDS(couponString)
};

struct RESULT_ENTER_COUPON : Result<RESULT_ENTER_COUPON, Protocol::RESULT_ENTER_COUPON> {
  int32_t gold = 0;
  int32_t remainCrystal = 0;
  int32_t stamina = 0;
  int32_t medal = 0;
  // What was gained comes as RewardInfo and the stacks afterwards as ItemInfo, so the two lists
  // differ in type. Both start present and empty, and a coupon that gives only gold still has
  // lists to walk.
  WireList<RewardInfo> thisItemInfoList = wireEmpty;
  WireList<ItemInfo> finalItemInfoList = wireEmpty;

  WIRE_FIELDS(gold, remainCrystal, stamina, medal, thisItemInfoList, finalItemInfoList)
};

}  // namespace MsgStruct
