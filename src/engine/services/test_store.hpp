// The local store, which takes no money and says so on its payment sheet.
#pragma once

#include "engine/services/store_service.hpp"
#include "engine/ui/label.hpp"

// It sells each product that has a setting "price.<id>", and keeps its pending purchases in the preferences. A receipt
// reads "test-store/<product id>/<transaction id>".
class TestStore : public StoreService, private StoreExtensions {
 public:
  VYR_COMPONENT(TestStore, Component, MessagePay, MessageCancel);

  static std::vector<StorePurchase> PendingPurchases();

  void Initialize(StoreListener& newListener, std::vector<ProductDefinition> definitions) override;
  const StoreProduct* FindProduct(std::string_view productId) const override;
  void InitiatePurchase(const StoreProduct& product) override;
  void ConfirmPendingPurchase(const StorePurchase& purchase) override;

  void MessagePay();
  void MessageCancel();

 private:
  void RestoreTransactions() override;
  Routine ConnectCo();
  Routine ReportOnceKeptCo(StorePurchase purchase);
  void Report(const StorePurchase& purchase);

  Child<> sheet{this, "TestStoreSheet"};
  Child<Label> productText{this, "TestStoreSheet/Product"};
  Child<Label> priceText{this, "TestStoreSheet/Price"};

  Ref<StoreListener> listener;
  std::vector<StoreProduct> products;
  StoreProduct offered;
  RoutineHandle connecting;
};
