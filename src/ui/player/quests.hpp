// Counting what the player does towards day quests and achievements. The server keeps the progress.
#pragma once

#include <string>

#include "base/signal.hpp"
#include "ui/lobby_menu.hpp"
#include "wire/buffer.hpp"
#include "wire/definition/protocol.hpp"
#include "wire/definition/quests.hpp"

struct QuestAttribute;

namespace GlobalMethod {

// Asks the server to advance every open quest that the action counts for.
void QuestUpdate(Definition::QuestActionType actionType, int targetKey1, int targetKey2, int targetValue);
void QuestUpdate(Definition::QuestType questType, Definition::QuestActionType actionType, int targetKey1,
                 int targetKey2, int addValue);
bool CheckTargetKey(Definition::QuestActionType actionType, int rowKey, int key);

// Counts the action that a whole received message stands for, after its handler has run.
void QuestUpdateByProtocol(Definition::Protocol protocol, const Nexo::buffer& message);
// The answer to a stage result does not say how the battle went, so its request tells.
void NoteStageOutcome(bool isSuccess);

// Clears the day quests' progress once a new day has begun.
void InitDayQuest();

// Closes all windows, and then asks for the place where the quest can be done.
void QuestShortcuts(const QuestAttribute& quest);
inline Signal<LobbyMenu, int, const std::string&> menuWanted;  // with a stage id and its bubble icon
inline Signal<> staminaPurchaseWanted;
inline Signal<> soulStoneShopWanted;
inline Signal<> arenaWindowWanted;
inline Signal<> eliteArenaWindowWanted;

}  // namespace GlobalMethod
