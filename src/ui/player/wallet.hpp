// The client's view of currencies and stamina, which recharges between the server's answers.
// The times of the last charges are fields of `GlobalMethod::instance`.
#pragma once

#include "base/date_time.hpp"
#include "base/signal.hpp"
#include "ui/dialogs/query_type.hpp"

VYR_ENUM(MoneyType, int32_t, Gold, Crystal, Stamina, ArenaMedal)

namespace GlobalMethod {

inline Signal<MoneyType> moneyChanged;
// The arena's plays gained a point by the client's own clock, between the server's answers.
inline Signal<> arenaStaminaRecharged;
// Each asks for a window of the shop.
inline Signal<> staminaChargeWanted;
inline Signal<> cashShopWanted;
inline Signal<> vipBenefitsWanted;

int Gold();
int Crystal();
int Medal();
void SetGold(int gold);
void SetCrystal(int crystal);
void SetMedal(int medal);
void RefreshCrystal();

// Setting a counter below its maximum restarts its clock.
int Stamina();
int ArenaStamina();
int DefenderStamina();
// A full bar gathers no time towards the next point, as on the server: a cost from it starts the clock anew.
void SetStamina(int stamina);
// The server's count with its moment of the last point.
void SetStamina(int stamina, DateTime lastCharge);
void SetArenaStamina(int stamina);
void SetDefenderStamina(int stamina);
void ReChargeStamina();
void ReChargeArenaStamina();
void ReChargeDefenderStamina();

// When the next point is due.
DateTime StaminaReChargeTime();
DateTime ArenaStaminaReChargeTime();
DateTime DefenderStaminaReChargeTime();

// Whether the player can pay; if not, these offer to buy more.
bool StaminaCheck(int cost);
bool CrystalCheck(int cost);

// Dialog callbacks, which act on `Yes`.
void BuyGoldCB(QueryType answer);
void BuyStaminaCB(QueryType answer);
void BuyCrystalCB(QueryType answer);
void OpenCashShopCB(QueryType answer);
void ShowVIPInfoWindowCB(QueryType answer);
// Asks, in the next frame, whether to buy crystals.
void DelayShowMessage();

}  // namespace GlobalMethod
