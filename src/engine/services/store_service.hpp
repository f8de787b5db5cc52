// The vendor's in-app purchase service. A provider is a component, and calls its listener on the main thread.
#pragma once

#include <map>

#include "engine/scene/component.hpp"

// A consumable, as the game registers it.
struct ProductDefinition {
  std::string id;
  std::map<std::string, std::string> storeIds;  // by the store's name
};

struct StoreProduct {
  ProductDefinition definition;
  bool availableToPurchase = false;
  std::string localizedPrice;
};

// The transaction id and the receipt are secrets: keep them out of every log.
struct StorePurchase {
  std::string productId;
  std::string transactionId;
  std::string receipt;
};

class StoreService;

// What only some stores can do.
class StoreExtensions {
 public:
  virtual void RestoreTransactions() = 0;

 protected:
  ~StoreExtensions() = default;
};

class StoreListener : public Component {
 public:
  // A pending purchase is reported again, also after a restart, until it is confirmed.
  enum class Processing { Complete, Pending };

  virtual void OnInitialized(StoreService& controller, StoreExtensions& extensions) = 0;
  virtual Processing ProcessPurchase(const StorePurchase& purchase) = 0;
  virtual void OnInitializeFailed(std::string_view /*reason*/) {}
  virtual void OnPurchaseFailed(const StoreProduct&, std::string_view /*reason*/) {}
};

class StoreService : public Component {
 public:
  static inline Ref<StoreService> current;

  // The listener hears of the outcome later, and then of every purchase that is still pending.
  virtual void Initialize(StoreListener& listener, std::vector<ProductDefinition> definitions) = 0;
  // Null for a product that was not registered.
  virtual const StoreProduct* FindProduct(std::string_view productId) const = 0;
  virtual void InitiatePurchase(const StoreProduct& product) = 0;
  virtual void ConfirmPendingPurchase(const StorePurchase& purchase) = 0;

 protected:
  void OnAttach() override { current = this; }
};
