/*
 * Turns game events and purchases into hits for the analytics client, and drops them with a
 * warning when there is none. Plain events go straight to the client, while purchases pass through
 * a sender that catches its exceptions.
 */
#include "content/platform/analytics.hpp"

#include "base/log.hpp"
#include "engine/services/analytics.hpp"

namespace GlobalMethod {
namespace {

constexpr const char* store = "Android";
constexpr const char* currency = "KRW";

// Has to be asked before a hit is sent: the client may be null, and the catch in `SendQuietly`
// would not help against using a null pointer.
bool HasClient() {
  if (!Analytics::client) Log::Warning("there is no analytics client");
  return Analytics::client != nullptr;
}

// A purchase must go through whatever becomes of its report.
void SendQuietly(const auto& hit) {
  try {
    Analytics::client->Send(hit);
  } catch (const std::exception& failure) {
    Log::Warning("cannot report a purchase: {}", failure.what());
  }
}

}  // namespace

void SendEventHit(const std::string& eventCategory, const std::string& eventAction, const std::string& eventLabel,
                  int eventValue) {
  if (!HasClient()) return;
  Log::Info("event {} / {} / {} / {}", eventCategory, eventAction, eventLabel, eventValue);
  Analytics::client->Send(Analytics::EventHit{eventCategory, eventAction, eventLabel, eventValue});
}

void SendArenaHeroUseLog(const std::string& heroName, bool result) {
  SendEventHit("Arena승패", heroName, result ? "승" : "패", -1);
}

void SendPurchaseIAP(const std::string& transactionId, const std::string& itemName, double marketPrice) {
  if (!HasClient()) return;
  // Two hits share the transaction id. With a quantity of 1, the item's price equals the revenue:
  // 5500 gives 5500 in both. Each is caught on its own, so a failed first hit does not hold back
  // the second.
  SendQuietly(Analytics::TransactionHit{
      .transactionId = transactionId, .affiliation = store, .revenue = marketPrice, .currency = currency});
  SendQuietly(Analytics::ItemHit{.transactionId = transactionId,
                                 .name = itemName,
                                 .price = marketPrice,
                                 .quantity = 1,
                                 .category = store,
                                 .currency = currency});
}

}  // namespace GlobalMethod
