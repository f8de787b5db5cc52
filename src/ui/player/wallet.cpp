#include "ui/player/wallet.hpp"

#include <algorithm>

#include "content/tables/global_data.hpp"
#include "net/requests/shops.hpp"
#include "net/server_message.hpp"
#include "ui/dialogs/confirm_box.hpp"
#include "ui/global_method.hpp"
#include "ui/text/localization.hpp"
#include "wire/definition/modes.hpp"

namespace GlobalMethod {
namespace {

using namespace Definition;

constexpr float pollSeconds = 1;

MsgStruct::ClientInfo& Client() { return ServerMessage::instance->clientInfo; }

int MaxStamina() { return GlobalData::instance->AccountLevelAttributeMap(Client().accountLevel).maxStamina; }

void SetMoney(MoneyType type, int32_t& purse, int amount) {
  purse = amount;
  moneyChanged.Raise(type);
}

void AddStaminaPoint(DateTime chargedAt) {
  Client().stamina = ++instance->stamina;
  instance->lastStaminaChargeTime = chargedAt;
}

constexpr int64_t staminaPeriod = STAMINA_RECHARGE_SECOND * TimeSpan::TicksPerSecond;

// The points that the clock owes the bar, in whole periods.
int64_t StaminaDue(int maxStamina) {
  const int64_t away = (ServerMessage::Now() - instance->lastStaminaChargeTime).Ticks();
  return std::min(away > 0 ? (away - 1) / staminaPeriod : 0, int64_t{maxStamina} - Stamina());
}

// The time away is reckoned in one step: the server may name a charge time ages ago, or a stamina far below zero,
// and a point at a time would then take minutes.
void CatchUpStamina(int maxStamina) {
  const int64_t due = StaminaDue(maxStamina);
  if (due <= 0) return;
  Client().stamina = instance->stamina = static_cast<int>(Stamina() + due);
  instance->lastStaminaChargeTime += TimeSpan(due * staminaPeriod);
}

Routine ReChargeStaminaCo(int maxStamina) {
  CatchUpStamina(maxStamina);
  moneyChanged.Raise(MoneyType::Stamina);

  while (Stamina() < maxStamina) {
    if (StaminaReChargeTime() > ServerMessage::Now()) {
      co_await Seconds(pollSeconds);
      continue;
    }
    AddStaminaPoint(ServerMessage::Now());
    moneyChanged.Raise(MoneyType::Stamina);
    // At the calendar's end the next charge never lies ahead: a point a poll at most, not a climb within the frame.
    if (Stamina() < maxStamina) co_await Seconds(pollSeconds);
  }
}

// The entries to the arena or to the defence mode. However long the player was away, one point is due.
struct EntryClock {
  int32_t& (*counter)();
  int maximum;
  DateTime GlobalMethodHost::* lastCharge;
  DateTime (*nextCharge)();
  Signal<>* recharged;  // or none
};

constexpr EntryClock arenaClock{[]() -> int32_t& { return ServerMessage::instance->arenaInfo.Stamina; },
                                MAX_ARENA_STAMINA, &GlobalMethodHost::lastArenaStaminaChargeTime,
                                ArenaStaminaReChargeTime, &arenaStaminaRecharged};
constexpr EntryClock defenderClock{[]() -> int32_t& { return ServerMessage::instance->defenderInfo.stamina; },
                                   MAX_DEFENDER_STAMINA, &GlobalMethodHost::lastDefenderStaminaChargeTime,
                                   DefenderStaminaReChargeTime, nullptr};

// One point a check at most, whatever the counter and the times: a pace that is no longer than nothing, or a moment at
// the calendar's end, would otherwise count a counter far below zero up within one frame.
Routine ReChargeEntriesCo(EntryClock clock) {
  while (clock.counter() < clock.maximum) {
    if (clock.nextCharge() <= ServerMessage::Now()) {
      (*instance).*clock.lastCharge = ServerMessage::Now();
      ++clock.counter();
      if (clock.recharged) clock.recharged->Raise();
      if (clock.counter() >= clock.maximum) break;
    }
    co_await Seconds(pollSeconds);
  }
}

void OfferCrystals() { ConfirmBox::Ask(Localization("ConfirmBox/크리스탈부족구매질의_문장"), AnswerFn(BuyCrystalCB)); }

void BuyForCrystals(QueryType answer, int price, void (*buy)()) {
  if (answer != QueryType::Yes) return;
  if (Crystal() >= price) {
    buy();
  } else {
    DelayShowMessage();
  }
}

}  // namespace

int Gold() { return Client().gold; }
int Crystal() { return Client().crystal; }
int Medal() { return Client().arenaMedal; }
void SetGold(int gold) { SetMoney(MoneyType::Gold, Client().gold, gold); }
void SetCrystal(int crystal) { SetMoney(MoneyType::Crystal, Client().crystal, crystal); }
void SetMedal(int medal) { SetMoney(MoneyType::ArenaMedal, Client().arenaMedal, medal); }
void RefreshCrystal() { moneyChanged.Raise(MoneyType::Crystal); }

int Stamina() { return instance->stamina; }
int ArenaStamina() { return instance->arenaStamina; }
int DefenderStamina() { return instance->defenderStamina; }

void SetStamina(int stamina, DateTime lastCharge) {
  instance->lastStaminaChargeTime = lastCharge;
  instance->stamina = stamina;
  SetMoney(MoneyType::Stamina, Client().stamina, stamina);
  ReChargeStamina();
}

void SetStamina(int stamina) {
  // The server tops the bar up by its clock before it takes a cost, so a bar that the last poll left one point short
  // may already have been full there.
  const bool wasFull =
      GlobalData::instance && Stamina() + std::clamp<int64_t>(StaminaDue(MaxStamina()), 0, 1) >= MaxStamina();
  SetStamina(stamina, wasFull ? ServerMessage::Now() : instance->lastStaminaChargeTime);
}

void SetArenaStamina(int stamina) {
  instance->arenaStamina = arenaClock.counter() = stamina;
  ReChargeArenaStamina();
}

void SetDefenderStamina(int stamina) {
  instance->defenderStamina = defenderClock.counter() = stamina;
  ReChargeDefenderStamina();
}

void ReChargeStamina() {
  if (!GlobalData::instance) return;
  if (Stamina() < MaxStamina()) instance->Restart(instance->staminaClock, ReChargeStaminaCo(MaxStamina()));
}

void ReChargeArenaStamina() {
  if (!GlobalData::instance || ArenaStamina() >= arenaClock.maximum) return;
  instance->Restart(instance->arenaStaminaClock, ReChargeEntriesCo(arenaClock));
}

void ReChargeDefenderStamina() {
  if (!GlobalData::instance || DefenderStamina() >= defenderClock.maximum) return;
  instance->Restart(instance->defenderStaminaClock, ReChargeEntriesCo(defenderClock));
}

DateTime StaminaReChargeTime() { return instance->lastStaminaChargeTime.AddSeconds(STAMINA_RECHARGE_SECOND); }

DateTime ArenaStaminaReChargeTime() {
  return instance->lastArenaStaminaChargeTime.AddMinutes(ARENA_STAMINA_REFRESH_TIME);
}

DateTime DefenderStaminaReChargeTime() {
  return instance->lastDefenderStaminaChargeTime.AddMinutes(DEFENDER_STAMINA_REFRESH_TIME);
}

bool StaminaCheck(int cost) {
  if (Stamina() >= cost) return true;
  staminaChargeWanted.Raise();
  return false;
}

bool CrystalCheck(int cost) {
  if (Crystal() >= cost) return true;
  OfferCrystals();
  return false;
}

void BuyGoldCB(QueryType answer) { BuyForCrystals(answer, CRYSTAL_TO_GOLD_PRICE, ServerMessage::BuyGold); }

void BuyStaminaCB(QueryType answer) { BuyForCrystals(answer, CRYSTAL_PAY_BUY_STAMINA, ServerMessage::BuyStamina); }

void BuyCrystalCB(QueryType answer) { OpenCashShopCB(answer); }

void OpenCashShopCB(QueryType answer) {
  if (answer == QueryType::Yes) cashShopWanted.Raise();
}

void ShowVIPInfoWindowCB(QueryType answer) {
  if (answer == QueryType::Yes) vipBenefitsWanted.Raise();
}

void DelayShowMessage() { DelayExecuteFn(0, OfferCrystals); }

}  // namespace GlobalMethod
