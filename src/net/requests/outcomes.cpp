#include "net/requests/outcomes.hpp"

#include "content/global_propertie.hpp"
#include "content/tables/global_data.hpp"
#include "ui/global_method.hpp"
#include "ui/player/wallet.hpp"

namespace ServerMessage {

void SyncStamina(int stamina, const MsgStruct::SYSTEMTIME& lastChargeTime) {
  // A time that reads as no date leaves the clock as it was.
  GlobalMethod::SetStamina(stamina,
                           lastChargeTime.ReadDateTime().value_or(GlobalMethod::instance->lastStaminaChargeTime));
}

void SetClock(DateTime& clock, const MsgStruct::SYSTEMTIME& time) {
  if (const std::optional<DateTime> moment = time.ReadDateTime()) clock = *moment;
}

void SetMonsterWeights(int statLevel) {
  const MonsterStatAttribute& row = GlobalData::instance->MonsterStatAttributeMap(statLevel);
  GlobalPropertie& context = *GlobalPropertie::instance;
  context.stageAttWeight = row.addAtk;
  context.stageDefWeight = row.addDef;
  context.stageHpWeight = row.addHp;
}

void SetMonsterStatLevel(int statLevel) {
  GlobalPropertie::instance->monsterStatLv = statLevel;
  SetMonsterWeights(statLevel);
}

void LoadBattle(Definition::Mode mode, int id) { GlobalPropertie::instance->LoadScene(mode, LobbyMenu::None, id); }

}  // namespace ServerMessage
