// What the player owns: gifts from the sandbox, and checks of what the client makes of it.
#include "base/files.hpp"
#include "battle/units/monster_fsm.hpp"
#include "net/server_message.hpp"
#include "sandbox/player.hpp"
#include "tools/drive/client.hpp"
#include "tools/drive/commands.hpp"
#include "tools/drive/journey.hpp"
#include "wire/codec.hpp"
#include "wire/definition/items.hpp"

namespace {

void GiveItem(Journey& journey, const Step& step) {
  journey.sandbox().EditPlayer([&](Sandbox::Player& player) {
    const int64_t uid = player.AddItem(step.Integer(1), step.Integer(2)).held.uID;
    player.Item(uid).enchantLv = step.Integer(3);
  });
}

// Pieces of one equipment, each taking a place, until the bag holds all that it can.
void FillBag(Journey& journey, const Step& step) {
  journey.sandbox().EditPlayer([&](Sandbox::Player& player) {
    for (int held = CountOf(player.items); held < Definition::ITEM_MAX_OWN_COUNT; ++held) {
      player.AddItem(step.Integer(1), 1);
      if (CountOf(player.items) != held + 1) throw Failure("that item is no equipment");
    }
  });
}

// A sign-in lists the records in an order of its own, and keeps the stacks that have run out.
std::string Holdings() {
  constexpr size_t roomForARecord = 512;
  const PlayerState& player = *ServerMessage::instance;
  std::set<std::vector<uint8_t>> records;
  const auto add = [&](const auto&... fields) {
    std::vector<uint8_t> bytes(roomForARecord);
    Wire::Writer{bytes}(fields...);
    records.insert(std::move(bytes));
  };
  add(player.clientInfo.gold, player.clientInfo.crystal);
  for (const auto& [uid, hero] : player.heroInfoMap) add(hero);
  for (const auto& [uid, rune] : player.runeInfoMap) add(rune);
  for (const auto& [uid, piece] : player.awakePieceInfoMap) add(piece);
  for (const auto& [uid, item] : player.itemInfoMap) {
    if (item.count > 0) add(item);
  }

  std::string all;
  for (const auto& record : records) all.append(record.begin(), record.end());
  return all;
}

void RememberHoldings(Client& client, const Step&) { ReplaceFile(client.options.home / "holdings", Holdings()); }

void ExpectSameHoldings(Client& client, const Step&) {
  if (ReadFile(client.options.home / "holdings") != Holdings()) throw Failure("the player's holdings have changed");
}

void ExpectAttackBonus(Client& client, const Step& step) {
  const auto matches = [&](const Ref<MonsterFSM>& unit) {
    return unit->monsterId == step.Integer(1) && unit->addItemPhysicalAttack == step.Integer(2);
  };
  client.Await([&] { return std::ranges::any_of(MonsterFSM::All(), matches) ? "" : "no such hero has that bonus"; });
}

}  // namespace

JourneyCommands GiftCommands() {
  return {{"give-item ID COUNT [ENCHANT]", GiveItem}, {"fill-bag EQUIPMENT_ID", FillBag}};
}

ClientCommands HoldingCommands() {
  return {
      {"remember-holdings", RememberHoldings},
      {"expect-same-holdings", ExpectSameHoldings},
      {"expect-attack-bonus HERO_ID BONUS", ExpectAttackBonus},
  };
}
