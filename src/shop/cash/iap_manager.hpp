// Buys from the device's store. Only the game server credits a purchase, so each stays pending until its verdict.
#pragma once

#include "engine/services/store_service.hpp"

struct CashAttribute;

class IAPManager : public StoreListener {
 public:
  VYR_COMPONENT(IAPManager, Component);
  static inline Ref<IAPManager> instance;

  // Does nothing once it has succeeded.
  void InitializePurchasing();
  bool IsInitialized() const { return m_StoreController && m_StoreExtensionProvider; }

  static const std::string& ConvertToProductID(const CashAttribute& cashAttribute);
  bool IsAvailableProduct(std::string_view productID) const;
  // Whether a payment for the product has gone to the server and has no verdict yet.
  bool IsPending(std::string_view productID) const;
  std::string GetLocalizedPrice(std::string_view productID) const;

  void BuyProduct(const CashAttribute& cashAttribute);
  void BuyProductID(std::string_view productId);
  // The server has judged this transaction, for better or worse. One that another store made is left alone.
  void CompletePurchas(const std::string& transactionID);
  // Only Apple's devices do this.
  void RestorePurchases();

  void OnInitialized(StoreService& controller, StoreExtensions& extensions) override;
  Processing ProcessPurchase(const StorePurchase& purchase) override;

  std::string tempTransactionID;  // of the last purchase that went to the server

 private:
  struct SentPurchase {
    StorePurchase purchase;
    bool hasVerdict = false;
  };

  void OnAttach() override;
  void SendAgainWithoutVerdict();
  void OnStart() override;

  const StoreProduct* FindProduct(std::string_view productID) const;

  Ref<StoreService> m_StoreController;
  StoreExtensions* m_StoreExtensionProvider = nullptr;  // lives as long as the controller
  std::vector<SentPurchase> purchasedReceiptList;
};
