/*
 * Judges one quest condition at a time against the run that has just ended. The play time comes
 * from the caller, the hit count from the stage's state, and the other tests look at the deck
 * without its empty slots. Some of these read the hero's unit and others its stored record, so a
 * hero with no registered unit fails one condition and passes another.
 */
#include "battle/stage/result/stage_quests.hpp"

#include "battle/stage/state/stage_propertie.hpp"
#include "battle/units/monster_fsm.hpp"
#include "content/tables/global_data.hpp"
#include "net/server_message.hpp"

namespace {

std::vector<int64_t> Deck() {
  // A copy, so that dropping the empty slots leaves the shared deck as it is.
  std::vector<int64_t> uids = ServerMessage::instance->stageHeroUIDs;
  std::erase(uids, 0);
  return uids;
}

const MonsterAttribute& RowOf(int monsterId) { return GlobalData::instance->MonsterAttributeMap(monsterId); }

bool StageQuestRemainHp(int remainHpRate) {
  return std::ranges::all_of(Deck(), [&](int64_t uid) {
    const Ref<MonsterFSM> hero = MonsterFSM::Registered(uid);
    // Multiplied out in 64 bits, which avoids both rounding and overflow: at a rate of 50, a hero
    // with 600 of 1200 passes and one with 599 fails.
    return hero && int64_t{hero->currentHP} * 100 >= int64_t{remainHpRate} * hero->maxHp;
  });
}

// The limit itself is too many: for 10, nine hits pass and ten fail.
bool StageQuestMinHit(int minHit) { return StagePropertie::instance->myTeamOnDamageCount < minHit; }

bool StageQuestUseHeroCount(int maxPlayHeroCount) { return std::ssize(Deck()) <= maxPlayHeroCount; }

bool StageQuestUseHeroType(Definition::ClassType needHeroType) {
  return std::ranges::all_of(
      Deck(), [&](int64_t uid) { return RowOf(ServerMessage::HeroInfoMap(uid).iD).classType == needHeroType; });
}

bool StageQuestUseRuneType(Definition::RuneType runeType) {
  return std::ranges::all_of(Deck(), [&](int64_t uid) {
    const Ref<MonsterFSM> hero = MonsterFSM::Registered(uid);
    // A hero without a unit does not spoil this condition, though it fails the one on remaining
    // health.
    return !hero || RowOf(hero->monsterId).runeType == runeType;
  });
}

bool StageQuestMustUseHero(int heroID) {
  return std::ranges::any_of(Deck(), [&](int64_t uid) {
    const Ref<MonsterFSM> hero = MonsterFSM::Registered(uid);
    return hero && hero->monsterId == heroID;
  });
}

}  // namespace

bool IsStageQuestMet(Definition::StageQuestType type, int value, float playTime) {
  using enum Definition::StageQuestType;
  switch (type) {
    case TimeAttack: return playTime <= static_cast<float>(value);
    case RemainHp: return StageQuestRemainHp(value);
    case MinHit: return StageQuestMinHit(value);
    case UseHeroCount: return StageQuestUseHeroCount(value);
    case UseHeroType: return StageQuestUseHeroType(static_cast<Definition::ClassType>(value));
    case MustUseHero: return StageQuestMustUseHero(value);
    case UseRuneType: return StageQuestUseRuneType(static_cast<Definition::RuneType>(value));
    // ReportStageEnd asks only after a win, so nothing is left to test.
    case StageClear: return true;
    default: return false;
  }
}
