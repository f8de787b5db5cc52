/*
 * Acts as a store on the device itself, with its own payment sheet and with unconfirmed purchases
 * kept in the preferences. Paying writes the purchase there first, waits for the save, then
 * reports it to the listener. An answer of Complete, or a later ConfirmPendingPurchase, removes
 * it; what stays is reported again after the next connection.
 */
#include "engine/services/test_store.hpp"

#include <fmt/format.h>

#include <random>

#include "base/strings.hpp"
#include "engine/services/preferences.hpp"
#include "engine/services/settings.hpp"

namespace {

// One word a purchase: "<product id>,<transaction id>,<receipt>".
constexpr char pendingKey[] = "TestStorePending";

// Saved at once, since the game may be killed at any moment after a payment: a payment is reported once the disk has
// it. The disk is waited for on a thread of its own, so that no frame waits.
void Keep(const std::vector<StorePurchase>& pending) {
  std::string words;
  for (const auto& [productId, transactionId, receipt] : pending) {
    // A space ends each purchase and commas part its fields, so no field, the product id included,
    // may contain either.
    words += fmt::format("{},{},{} ", productId, transactionId, receipt);
  }
  words.empty() ? Preferences::DeleteKey(pendingKey) : Preferences::SetString(pendingKey, words);
  Preferences::SaveInBackground();
}

// Not from the game's own source of chance, which a seed repeats.
std::string NewTransactionId() {
  std::random_device entropy;
  // Three draws of 8 hex digits each make an id of 24.
  return fmt::format("{:08x}{:08x}{:08x}", entropy(), entropy(), entropy());
}

}  // namespace

std::vector<StorePurchase> TestStore::PendingPurchases() {
  const std::string words = Preferences::GetString(pendingKey);
  std::vector<StorePurchase> pending;
  for (const std::string_view word : Words(words)) {
    const auto parts = Split(word, ',');
    if (parts.size() == 3) pending.push_back({std::string(parts[0]), std::string(parts[1]), std::string(parts[2])});
  }
  return pending;
}

void TestStore::Initialize(StoreListener& newListener, std::vector<ProductDefinition> definitions) {
  listener = newListener;
  products.clear();
  for (ProductDefinition& definition : definitions) {
    // Taken before the definition is moved from. A product "gems" is available only if the setting
    // "price.gems" is not empty.
    const std::string price = Settings::Get("price." + definition.id);
    products.push_back({std::move(definition), !price.empty(), price});
  }
  Restart(connecting, ConnectCo());
}

Routine TestStore::ConnectCo() {
  // Lets Initialize return before the listener hears anything. The listener may be gone after the
  // wait, hence the check.
  co_await NextFrame();
  if (!listener) co_return;
  listener->OnInitialized(*this, *this);
  RestoreTransactions();
}

void TestStore::RestoreTransactions() {
  // The loop runs over a list of its own, so a purchase confirmed on the way can rewrite the
  // stored one without disturbing it.
  for (const StorePurchase& purchase : PendingPurchases()) Report(purchase);
}

// The pointer leads into the product list, so the next Initialize invalidates it.
const StoreProduct* TestStore::FindProduct(std::string_view productId) const {
  const auto found = std::ranges::find_if(products, [&](const auto& each) { return each.definition.id == productId; });
  return found == products.end() ? nullptr : &*found;
}

void TestStore::InitiatePurchase(const StoreProduct& product) {
  offered = product;
  sheet->Show();
  productText->SetText(product.definition.id);
  priceText->SetText(product.localizedPrice);
}

void TestStore::MessagePay() {
  // A second press, once the sheet is hidden, must not buy again.
  if (!sheet->IsShown()) return;
  sheet->Hide();
  const std::string& productId = offered.definition.id;
  const std::string transactionId = NewTransactionId();

  std::vector<StorePurchase> pending = PendingPurchases();
  pending.push_back({productId, transactionId, fmt::format("test-store/{}/{}", productId, transactionId)});
  Keep(pending);
  Start(ReportOnceKeptCo(pending.back()));
}

// Takes the purchase by value, since the coroutine can outlast the list in MessagePay that it came
// from.
Routine TestStore::ReportOnceKeptCo(StorePurchase purchase) {
  co_await Until([] { return !Preferences::IsSaving(); });
  Report(purchase);
}

void TestStore::MessageCancel() {
  sheet->Hide();
  if (listener) listener->OnPurchaseFailed(offered, "cancelled");
}

void TestStore::Report(const StorePurchase& purchase) {
  if (!listener) return;
  if (listener->ProcessPurchase(purchase) == StoreListener::Processing::Complete) ConfirmPendingPurchase(purchase);
}

void TestStore::ConfirmPendingPurchase(const StorePurchase& purchase) {
  std::vector<StorePurchase> pending = PendingPurchases();
  // Matched by transaction rather than product, so two purchases of one product are confirmed
  // separately. An unknown transaction removes nothing.
  std::erase_if(pending, [&](const StorePurchase& each) { return each.transactionId == purchase.transactionId; });
  Keep(pending);
}
