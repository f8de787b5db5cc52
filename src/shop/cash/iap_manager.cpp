/*
 * Carries a payment from the device's store to the game server and its verdict back to the store.
 * The store hands a purchase to ProcessPurchase, which records it and sends it on; CompletePurchas
 * later marks the verdict and confirms the purchase. The list of sent purchases joins these steps:
 * it tells a repeated receipt from a new one, a waiting payment from a judged one, and what has to
 * be sent again after a sign-in. Product lookups and buying need both the controller and the
 * extensions from OnInitialized; before that, lookups find nothing and buying only logs.
 */
#include "shop/cash/iap_manager.hpp"

#include "base/log.hpp"
#include "content/tables/item_rows.hpp"
#include "net/connections.hpp"
#include "net/lobby_signals.hpp"
#include "net/requests/shops.hpp"
#include "wire/messages/shops.hpp"

namespace {

#ifdef __APPLE__
constexpr bool isAppleDevice = true;
#else
constexpr bool isAppleDevice = false;
#endif

struct Registration {
  const char* id;
  bool onGooglePlay = true;
  bool onAppStore = true;
};

// An entry that names no store is registered with both. The two smaller crystal packs have one id
// per store: crystal50 goes to the App Store alone and ncrystal50 to Google Play alone.
constexpr Registration registrations[] = {
    {.id = "crystal50", .onGooglePlay = false},
    {.id = "ncrystal50", .onAppStore = false},
    {.id = "crystal250", .onGooglePlay = false},
    {.id = "ncrystal250", .onAppStore = false},
    {"crystal500"},
    {"crystal1500"},
    {"crystal2500"},
    {"crystal5000"},
    {"monthly_card"},
    {"start_package"},
    {"expboost7day"},
    {"mysterykey"},
    {"ancientkey"},
};

std::vector<ProductDefinition> ProductDefinitions() {
  std::vector<ProductDefinition> products;
  for (const Registration& registration : registrations) {
    ProductDefinition& product = products.emplace_back(registration.id);
    if (registration.onGooglePlay) product.storeIds["GooglePlay"] = product.id;
    if (registration.onAppStore) product.storeIds["MacAppStore"] = "com.Merrowind.Vyr." + product.id;
  }
  return products;
}

// Whether the game connection still has the purchase on its way, and so will hear its verdict.
bool IsOnItsWay(const std::string& transactionId) {
  return GameSocket::instance().HoldsRequest([&](const AnyMessage& request) {
    // The type is tested first because the bytes may be read as a REQUEST_BUY_CASH only when the
    // request is one.
    return request.Is(Definition::Protocol::REQUEST_BUY_CASH) &&
           request->ToByte().extract<MsgStruct::REQUEST_BUY_CASH>().productTxID == transactionId;
  });
}

}  // namespace

void IAPManager::OnAttach() {
  instance = this;
  Listen(ServerMessage::signedIn, &IAPManager::SendAgainWithoutVerdict);
}

// A purchase whose answer went down with a connection is sent again. The server answers a repeat as used, which closes
// it; the sign-in has brought what the first one credited.
void IAPManager::SendAgainWithoutVerdict() {
  for (const SentPurchase& sent : purchasedReceiptList) {
    // Judged purchases stay in the list, so they have to be skipped here. One that the connection
    // still holds is skipped too, or it would go out twice.
    if (sent.hasVerdict || IsOnItsWay(sent.purchase.transactionId)) continue;
    tempTransactionID = sent.purchase.transactionId;
    ServerMessage::RequestBuyCash(sent.purchase.transactionId, sent.purchase.receipt);
  }
}

void IAPManager::OnStart() {
  if (!m_StoreController) InitializePurchasing();
}

void IAPManager::InitializePurchasing() {
  Log::Info("InitializePurchasing IsInitialized(): {}", IsInitialized() ? "True" : "False");
  // Passes this object as the listener, so the controller and the extensions arrive through
  // OnInitialized. Without a store service nothing happens.
  if (!IsInitialized() && StoreService::current) StoreService::current->Initialize(*this, ProductDefinitions());
}

void IAPManager::OnInitialized(StoreService& controller, StoreExtensions& extensions) {
  m_StoreController = controller;
  m_StoreExtensionProvider = &extensions;
}

const std::string& IAPManager::ConvertToProductID(const CashAttribute& cashAttribute) {
  return cashAttribute.googleStoreProductID;
}

const StoreProduct* IAPManager::FindProduct(std::string_view productID) const {
  // Null both before the store is ready and for a product it does not have. Callers treat the two
  // alike: not available, and an empty price.
  return IsInitialized() ? m_StoreController->FindProduct(productID) : nullptr;
}

bool IAPManager::IsAvailableProduct(std::string_view productID) const {
  const StoreProduct* product = FindProduct(productID);
  return product && product->availableToPurchase;
}

bool IAPManager::IsPending(std::string_view productID) const {
  return std::ranges::any_of(purchasedReceiptList, [&](const SentPurchase& sent) {
    // Being in the list is not enough, since entries remain after their verdict.
    return !sent.hasVerdict && sent.purchase.productId == productID;
  });
}

std::string IAPManager::GetLocalizedPrice(std::string_view productID) const {
  const StoreProduct* product = FindProduct(productID);
  return product ? product->localizedPrice : "";
}

void IAPManager::BuyProduct(const CashAttribute& cashAttribute) { BuyProductID(ConvertToProductID(cashAttribute)); }

void IAPManager::BuyProductID(std::string_view productId) {
  if (!IsInitialized()) return Log::Info("BuyProductID FAIL. Not initialized.");
  // The dereference relies on IsAvailableProduct, which is true only when FindProduct returned a
  // product.
  if (IsAvailableProduct(productId)) return m_StoreController->InitiatePurchase(*FindProduct(productId));
  Log::Info("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase: False");
}

StoreListener::Processing IAPManager::ProcessPurchase(const StorePurchase& purchase) {
  for (const SentPurchase& sent : purchasedReceiptList) {
    // A receipt that is already listed is not sent again. It is answered Complete once judged, and
    // Pending while the earlier request still has to bring the verdict.
    if (sent.purchase.receipt == purchase.receipt) return sent.hasVerdict ? Processing::Complete : Processing::Pending;
  }
  // Recorded before the request goes out, so that CompletePurchas can find the entry by its
  // transaction id.
  purchasedReceiptList.push_back({purchase});
  tempTransactionID = purchase.transactionId;
  ServerMessage::RequestBuyCash(purchase.transactionId, purchase.receipt);
  return Processing::Pending;
}

void IAPManager::CompletePurchas(const std::string& transactionID) {
  if (!IsInitialized()) return;
  for (SentPurchase& sent : purchasedReceiptList) {
    // An entry is confirmed at most once, because judged ones are passed over. An id that matches
    // no entry ends the loop without touching the store.
    if (sent.hasVerdict || sent.purchase.transactionId != transactionID) continue;
    sent.hasVerdict = true;
    return m_StoreController->ConfirmPendingPurchase(sent.purchase);
  }
}

void IAPManager::RestorePurchases() {
  if (isAppleDevice && IsInitialized()) m_StoreExtensionProvider->RestoreTransactions();
}
