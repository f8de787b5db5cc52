/*
 * Passes product and payment requests to the Java plug-in and reads its JSON answers. The product
 * list has to arrive before a payment can start, so it is requested as soon as the adapter exists.
 * A finished payment is handed to the game's server, and nothing is granted here.
 */
#include "shop/one_store/one_store.hpp"

#include "engine/services/settings.hpp"
#include "net/requests/shops.hpp"
#include "ui/dialogs/confirm_box.hpp"
#include "ui/text/localization.hpp"

using namespace std::string_literals;
using OneStoreResponse::Product;
using OneStoreResponse::Response;

void OneStore::OnStart() {
  instance = this;
  AppId = Settings::Get("oneStoreAppId");
  JavaBridge* java = JavaBridge::current.get();
  // From here on, each early return leaves `IapRequestAdapter` null, and the other methods test
  // for that before they call it.
  if (!java) return;

  java->AttachCurrentThread();
  playerClass = java->PlayerClass();
  if (playerClass) CurrentActivity = java->CurrentActivity(*playerClass);
  if (!CurrentActivity) return;
  IapRequestAdapter =
      java->New(Settings::Get("oneStoreAdapterClass"), {"OneStorePlugin"s, CurrentActivity.get(), IsDebug});
  RefreshProductInfo();
}

// Its node outlives every scene, so this is the application's end.
void OneStore::OnDestroy() {
  // The plug-in is told to exit while its adapter still exists; the references are released
  // afterwards.
  if (IapRequestAdapter) IapRequestAdapter->Call("exit", {});
  playerClass.reset();
  CurrentActivity.reset();
  IapRequestAdapter.reset();
}

void OneStore::RefreshProductInfo() {
  if (IapRequestAdapter) IapRequestAdapter->Call("requestProductInfo", {false, AppId});
}

// The pointer leads into `ProductInfoList` and is invalid once a new listing replaces that list,
// so don't keep it.
const Product* OneStore::GetProductInfo(std::string_view productID) const {
  const auto found = std::ranges::find(ProductInfoList, productID, &Product::id);
  return found == ProductInfoList.end() ? nullptr : &*found;
}

void OneStore::RequestPaymenet(int cashID, const std::string& productID) {
  this->cashID = cashID;
  const Product* product = GetProductInfo(productID);
  // A product must be listed first, because the request needs its name. The player gets the same
  // notice when the adapter is absent.
  if (!product || !IapRequestAdapter) return ConfirmBox::Notify(Localization("ConfirmBox/유료상품_구입불가"));
  IapRequestAdapter->Call("requestPayment", {AppId, productID, product->name, ""s, ""s});
}

void OneStore::CommandResponse(const std::string& response) {
  const auto answer = OneStoreJson<Response>::Read(response);
  // Unreadable text and answers to other methods are ignored, which keeps the list already held.
  if (answer && answer->method == "request_product_info") ProductInfoList = answer->result.product;
}

void OneStore::CommandError(const std::string& message) {
  lastError = OneStoreJson<OneStoreError::Error>::Read(message);
}

void OneStore::PaymentResponse(const std::string& response) {
  const auto answer = OneStoreJson<Response>::Read(response);
  // The transaction's id and receipt go to the server together; an answer that can't be read sends
  // nothing.
  if (answer) ServerMessage::RequestBuyCash(answer->result.txid, answer->result.receipt);
}
