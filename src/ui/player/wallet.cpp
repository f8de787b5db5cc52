/*
 * Keeps the client's copy of the currencies and the three stamina counters, and lets the counters
 * recharge by the clock between the server's answers. Setters write the value, tell listeners and
 * restart the counter's routine, which polls once a second and ends when the counter is full.
 * Points are always worked out from the time of the last charge rather than by counting polls, so
 * a missed poll loses nothing. The checks and dialog callbacks at the end compare a price with the
 * balance and lead to the shop when it falls short.
 */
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

// Stores before it raises, so that a listener that reads the balance gets the new one.
void SetMoney(MoneyType type, int32_t& purse, int amount) {
  purse = amount;
  moneyChanged.Raise(type);
}

constexpr int64_t staminaPeriod = STAMINA_RECHARGE_SECOND * TimeSpan::TicksPerSecond;

// The points that whole periods since the last charge have earned, as the server counts them, up to the bar.
int64_t Earned(DateTime lastCharge, int64_t period, int64_t missing) {
  const int64_t away = (ServerMessage::Now() - lastCharge).Ticks();
  // With a period of 300 seconds and 700 gone by, 2 points are earned, or 1 if only 1 is missing.
  // A clock that runs behind the last charge earns 0, and the test of the period also prevents a
  // division by zero. A counter above its maximum gives a negative result, which callers must
  // treat as nothing.
  return std::min(away > 0 && period > 0 ? away / period : 0, missing);
}

// Grants in one step every point that has fallen due: however long the game stood open while the clock jumped (a
// suspended laptop), or however low the server's count, the bar shows what the server's next answer will tell.
bool Recharge(int32_t& points, DateTime& lastCharge, int maximum, int64_t period) {
  const int64_t earned = Earned(lastCharge, period, int64_t{maximum} - points);
  if (earned <= 0) return false;
  points = static_cast<int32_t>(points + earned);
  // Moves on by whole periods only, so the rest counts towards the next point: after 700 seconds
  // and 2 points of 300, 100 seconds remain.
  lastCharge += TimeSpan(earned * period);
  return true;
}

int64_t StaminaDue(int maxStamina) {
  return Earned(instance->lastStaminaChargeTime, staminaPeriod, int64_t{maxStamina} - Stamina());
}

Routine ReChargeStaminaCo(int maxStamina) {
  // Raised once before the first check, so that a restart is announced even if no point is due.
  moneyChanged.Raise(MoneyType::Stamina);
  while (true) {
    if (Recharge(instance->stamina, instance->lastStaminaChargeTime, maxStamina, staminaPeriod)) {
      // The counter is held twice, here and in the account's record, and both must show the same.
      Client().stamina = instance->stamina;
      moneyChanged.Raise(MoneyType::Stamina);
    }
    if (Stamina() >= maxStamina) co_return;
    co_await Seconds(pollSeconds);
  }
}

// The entries to the arena or to the defence mode.
struct EntryClock {
  // A function rather than a pointer, because the record lives in `ServerMessage::instance`, which
  // is looked up anew at each use.
  int32_t& (*counter)();
  int maximum;
  DateTime GlobalMethodHost::* lastCharge;
  int (*minutesAPoint)();
  Signal<>* recharged;  // or none
};

constexpr EntryClock arenaClock{[]() -> int32_t& { return ServerMessage::instance->arenaInfo.Stamina; },
                                MAX_ARENA_STAMINA, &GlobalMethodHost::lastArenaStaminaChargeTime,
                                [] { return ARENA_STAMINA_REFRESH_TIME; }, &arenaStaminaRecharged};
constexpr EntryClock defenderClock{[]() -> int32_t& { return ServerMessage::instance->defenderInfo.stamina; },
                                   MAX_DEFENDER_STAMINA, &GlobalMethodHost::lastDefenderStaminaChargeTime,
                                   [] { return DEFENDER_STAMINA_REFRESH_TIME; }, nullptr};

// One routine serves both modes; the clock says which counter, time and period it works on.
Routine ReChargeEntriesCo(EntryClock clock) {
  while (clock.counter() < clock.maximum) {
    const int64_t period = clock.minutesAPoint() * TimeSpan::TicksPerMinute;
    // The signal goes out only when a point was gained, and only for a mode that has one.
    if (Recharge(clock.counter(), (*instance).*clock.lastCharge, clock.maximum, period) && clock.recharged) {
      clock.recharged->Raise();
    }
    // Ends at once when full instead of sleeping through one more poll.
    if (clock.counter() >= clock.maximum) break;
    co_await Seconds(pollSeconds);
  }
}

void OfferCrystals() { ConfirmBox::Ask(Localization("ConfirmBox/크리스탈부족구매질의_문장"), AnswerFn(BuyCrystalCB)); }

// The balance is checked after the answer, not before the question. If it falls short, the offer
// of crystals waits a frame, since this runs inside the callback of the dialog just answered and
// the offer is a dialog too.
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
  // The time is set before `SetMoney` raises its signal, so that a listener that asks when the
  // next point is due gets the new moment.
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
  // Must be judged before the count is overwritten. With a maximum of 50, a bar at 49 with a point
  // due counts as full, and its clock starts now. A bar at 48 with two due counts as 49, so it
  // keeps its old time and the progress already made.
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
  // Without the tables the maximum is unknown, so no clock starts.
  if (!GlobalData::instance) return;
  // A full bar starts nothing; a routine still running sees that at its next poll and ends.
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

// One period after the last charge, whatever the counter holds, so the moment means nothing while
// the bar is full.
DateTime StaminaReChargeTime() { return instance->lastStaminaChargeTime.AddSeconds(STAMINA_RECHARGE_SECOND); }

DateTime ArenaStaminaReChargeTime() {
  return instance->lastArenaStaminaChargeTime.AddMinutes(ARENA_STAMINA_REFRESH_TIME);
}

DateTime DefenderStaminaReChargeTime() {
  return instance->lastDefenderStaminaChargeTime.AddMinutes(DEFENDER_STAMINA_REFRESH_TIME);
}

// Only compares: the stamina is not taken here.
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
