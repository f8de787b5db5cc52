/*
 * Answers questions about the player's belongings by searching the maps in ServerMessage anew on
 * each call.
 */
#include "heroes/holdings.hpp"

#include "content/tables/global_data.hpp"
#include "content/tables/growth_rules.hpp"
#include "net/server_message.hpp"

MsgStruct::ItemInfo SoulStonesOf(int heroID) {
  for (const auto& [uid, item] : ServerMessage::instance->itemInfoMap) {
    if (Rules::IsSoulStoneOf(GlobalData::instance->ItemAttributeMap(item.iD), heroID)) return item;
  }
  return {};
}

std::vector<int> AwakenedPositions(const MsgStruct::HeroInfo& hero) {
  std::vector<int> positions;
  for (int64_t uid : hero.awakedPieceUIDs) {
    const int position = ValueOr(ServerMessage::instance->awakePieceInfoMap, uid).Position;
    // A piece with a position outside 1 to awakeSteps is left out, so the result can be shorter
    // than the list of uids.
    if (position >= 1 && position <= MonsterAttribute::awakeSteps) positions.push_back(position);
  }
  return positions;
}
