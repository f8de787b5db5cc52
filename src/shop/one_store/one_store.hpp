// The adapter of the ONE store's payment plug-in. It is idle wherever there is no Android activity.
#pragma once

#include "engine/scene/component.hpp"
#include "engine/services/java_bridge.hpp"
#include "shop/one_store/one_store_records.hpp"

// The plug-in calls its four answers by name, on the node "OneStorePlugin".
class OneStore : public Component {
 public:
  VYR_COMPONENT(OneStore, Component, IsDebug, CommandResponse, CommandError, PaymentResponse, PaymentError);
  static inline Ref<OneStore> instance;

  void RefreshProductInfo();
  // Null for a product that the plug-in has not listed.
  const OneStoreResponse::Product* GetProductInfo(std::string_view productID) const;
  void RequestPaymenet(int cashID, const std::string& productID);

  void CommandResponse(const std::string& response);
  void CommandError(const std::string& message);
  void PaymentResponse(const std::string& response);
  void PaymentError(const std::string& message) { CommandError(message); }

  std::vector<OneStoreResponse::Product> ProductInfoList;
  std::optional<OneStoreError::Error> lastError;  // the player is not told of it
  int cashID = 0;                                 // of the last payment

 private:
  void OnStart() override;
  void OnDestroy() override;

  std::string AppId;
  bool IsDebug = true;
  std::unique_ptr<JavaObject> playerClass;
  std::unique_ptr<JavaObject> CurrentActivity;
  std::unique_ptr<JavaObject> IapRequestAdapter;
};
