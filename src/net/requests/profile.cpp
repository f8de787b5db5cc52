/*
 * Sends the player's profile requests and applies the answers. The public functions pair a request
 * with a handler from the unnamed namespace; the play time is told without one, so nothing here
 * follows it. Handlers that change the player's state do so before they raise their signals, so
 * subscribers already read the new values.
 */
#include "net/requests/profile.hpp"

#include "net/lobby_signals.hpp"
#include "net/request.hpp"
#include "net/server_message.hpp"
#include "ui/dialogs/confirm_box.hpp"
#include "ui/player/wallet.hpp"
#include "ui/text/localization.hpp"
#include "ui/widgets/get_reward_window.hpp"
#include "wire/messages/profile.hpp"

namespace ServerMessage {
namespace {

using namespace MsgStruct;

// A non-zero `existNickName` ends the handler before anything is stored, so the old name and the
// crystals stay and no signal goes out.
void ResultChangeNickName(const RESULT_CHANGE_NICKNAME& answer) {
  if (answer.existNickName != 0) {
    return ConfirmBox::Notify(Localization("ConfirmBox/존재하는닉네임_다른닉네임으로변경해주세요"));
  }
  instance->clientInfo.nickName = answer.changedNickname;
  GlobalMethod::SetCrystal(answer.remainCrystal);
  nicknameChanged.Raise();
}

void ResultChangeEmblem(const RESULT_CHANGE_EMBLEM& answer) {
  instance->clientInfo.emblem = answer.changedEmblem;
  emblemChanged.Raise();
}

void ResultRecommendInfo(const RESULT_RECOMMEND_INFO& answer) {
  recommendInfoReceived.Raise(answer.recommenderName, answer.recommendCount);
}

void ResultEnterRecommender(const RESULT_ENTER_RECOMMENDER& answer) {
  // Set before the result is looked at, so a refused name updates the crystals as well.
  GlobalMethod::SetCrystal(answer.remainCrystal);
  recommenderEntered.Raise(answer.result, answer.recommenderName);
}

// The currencies are set to the answer's figures, not added to, so applying them twice does no
// harm. The window is given one item list and the records the other, and the items are stored even
// where no window stands.
void ResultEnterCoupon(const RESULT_ENTER_COUPON& answer) {
  GlobalMethod::SetGold(answer.gold);
  GlobalMethod::SetCrystal(answer.remainCrystal);
  GlobalMethod::SetStamina(answer.stamina);
  GlobalMethod::SetMedal(answer.medal);
  if (GetRewardWindow::instance) {
    GetRewardWindow::instance->ShowUI(Localization("Message/CouponReward"), answer.thisItemInfoList);
  }
  std::ranges::for_each(answer.finalItemInfoList, StoreItem);
  newMarksChanged.Raise();
  todoMarksChanged.Raise();
}

}  // namespace

void ChangeNickname(const std::string& changeNickname) {
  AskOnce(REQUEST_CHANGE_NICKNAME{.changeNickname = changeNickname}, ResultChangeNickName);
}

void ChangeEmblem(const std::string& changeEmblem) {
  Ask(REQUEST_CHANGE_EMBLEM{.changeEmblem = changeEmblem}, ResultChangeEmblem);
}

void RequestSendPlayTime(int32_t addPlayTime) { Tell(REQUEST_SEND_PLAY_TIME{.addPlayTime = addPlayTime}); }

void RequestRecommendInfo() { Ask(REQUEST_RECOMMEND_INFO{}, ResultRecommendInfo); }

void RequestEnterRecommender(const std::string& recommenderName) {
  AskOnce(REQUEST_ENTER_RECOMMENDER{.recommenderName = recommenderName}, ResultEnterRecommender);
}

void RequestEnterCoupone(const std::string& couponString) {
  AskOnce(REQUEST_ENTER_COUPON{.couponString = couponString}, ResultEnterCoupon);
}

}  // namespace ServerMessage
