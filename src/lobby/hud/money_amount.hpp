// Shows one of the player's currencies, and offers to buy more: the part `money-amount`.
#pragma once

#include "engine/scene/component.hpp"
#include "ui/player/wallet.hpp"

class Image;
class Label;

class MoneyAmount : public Component {
 public:
  using MoneyType = ::MoneyType;
  VYR_COMPONENT(MoneyAmount, Component, moneyType, MessageBuy, MessageShowStaminaChargeInfo,
                MessageHideStaminaChargeInfo);
  static inline std::vector<Ref<MoneyAmount>> moneyAmountList;

  MoneyAmount();

  void RefreshInfo(MoneyType changed);
  void SetMoney();

  void MessageBuy();
  void MessageShowStaminaChargeInfo();
  void MessageHideStaminaChargeInfo();

  MoneyType moneyType = MoneyType::Gold;

 private:
  void OnCreate() override;
  void OnShow() override { SetMoney(); }
  void OnDestroy() override;

  Routine ChargeInfoCo();

  Child<Label> text;
  Child<Image> icon;
  Ref<Node> staminaInfo;  // only some stamina widgets have one
  RoutineHandle _ChargeInfoCo;
};
