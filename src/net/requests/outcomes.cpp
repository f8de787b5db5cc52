/*
 * Shared steps for the answers of the battle modes: syncing stamina and clocks, setting the
 * monsters' strength, and loading the battle scene. It also tells whether the end of a battle is
 * still awaited from the server. The strength goes into the play context, so it is set before
 * `LoadBattle`.
 */
#include "net/requests/outcomes.hpp"

#include <algorithm>
#include <array>

#include "content/global_propertie.hpp"
#include "content/tables/global_data.hpp"
#include "net/connections.hpp"
#include "ui/global_method.hpp"
#include "ui/player/wallet.hpp"

namespace ServerMessage {

void SyncStamina(int stamina, const MsgStruct::SYSTEMTIME& lastChargeTime) {
  // A time that reads as no date leaves the clock as it was.
  GlobalMethod::SetStamina(stamina,
                           lastChargeTime.ReadDateTime().value_or(GlobalMethod::instance->lastStaminaChargeTime));
}

bool AwaitsRunEnd() {
  using enum Definition::Protocol;
  // A mode whose end should count as awaited must have its answer listed here.
  constexpr std::array answers{RESULT_STAGE_RESULT,        RESULT_END_RAID_GAME,   RESULT_END_DEFENDING_CHAMPION,
                               RESULT_END_DEFENDER,        RESULT_MINE_END,        RESULT_END_SURVIVAL,
                               RESULT_END_ARENA,           RESULT_END_ELITE_ARENA, RESULT_END_GUILD_WAR,
                               RESULT_GUILD_DUNGEON_RESULT};
  if (!GameSocket::IsInitInstance()) return false;
  return std::ranges::any_of(answers, [](auto answer) { return GameSocket::instance().Awaits(answer); });
}

// Wider than `AwaitsRunEnd`: a held request to give up a stage counts too.
bool HoldsRunEnd() {
  if (AwaitsRunEnd()) return true;
  // Tested again because `AwaitsRunEnd` also returns false when there is no socket.
  if (!GameSocket::IsInitInstance()) return false;
  return GameSocket::instance().HoldsRequest(
      [](const AnyMessage& request) { return request.Is(Definition::Protocol::REQUEST_STAGE_GIVE_UP); });
}

void SetClock(DateTime& clock, const MsgStruct::SYSTEMTIME& time) {
  // A time that reads as no date leaves the clock untouched.
  if (const std::optional<DateTime> moment = time.ReadDateTime()) clock = *moment;
}

void SetMonsterWeights(int statLevel) {
  const MonsterStatAttribute& row = GlobalData::instance->MonsterStatAttributeMap(statLevel);
  GlobalPropertie& context = *GlobalPropertie::instance;
  context.stageAttWeight = row.addAtk;
  context.stageDefWeight = row.addDef;
  context.stageHpWeight = row.addHp;
}

// For modes that need the level itself noted as well as the weights taken from its row.
void SetMonsterStatLevel(int statLevel) {
  GlobalPropertie::instance->monsterStatLv = statLevel;
  SetMonsterWeights(statLevel);
}

// What the id means depends on the mode: a tile, a stage, a day of the week, or 0 for survival.
void LoadBattle(Definition::Mode mode, int id) { GlobalPropertie::instance->LoadScene(mode, LobbyMenu::None, id); }

}  // namespace ServerMessage
