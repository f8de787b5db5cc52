// The events that the game reports to an analytics service, when it has one.
#pragma once

#include <string>

namespace GlobalMethod {

void SendEventHit(const std::string& eventCategory, const std::string& eventAction, const std::string& eventLabel,
                  int eventValue);
void SendArenaHeroUseLog(const std::string& heroName, bool result);
void SendPurchaseIAP(const std::string& transactionId, const std::string& itemName, double marketPrice);

}  // namespace GlobalMethod
