// The player's name and emblem, play time, recommenders and coupons.
#pragma once

#include <cstdint>
#include <string>

#include "base/signal.hpp"

namespace ServerMessage {

void ChangeNickname(const std::string& changeNickname);
// The new name is stored, and the user information window confirms it. A name that is taken only shows a dialog.
inline Signal<> nicknameChanged;
// Takes the name of the emblem's sprite.
void ChangeEmblem(const std::string& changeEmblem);

// Takes the seconds played since the last report.
void RequestSendPlayTime(int32_t addPlayTime);

void RequestRecommendInfo();
// The player's recommender, and how many players named this one. The settings window opens its recommender panel.
inline Signal<const std::string&, int32_t> recommendInfoReceived;

void RequestEnterRecommender(const std::string& recommenderName);
// The result (-1 has one already, 0 no such player, 1 done) and the name, for the settings window to show.
inline Signal<int32_t, const std::string&> recommenderEntered;

void RequestEnterCoupone(const std::string& couponString);

}  // namespace ServerMessage
