// How windows open and close, and what the back key does. Most windows get all this from a base in vyr_window.hpp.
#pragma once

#include <functional>
#include <string>

#include "base/signal.hpp"
#include "engine/time/routine.hpp"
#include "ui/dialogs/query_type.hpp"

class Node;

namespace GlobalMethod {

// The lobby's dimmer, which the lobby sets. It is kept directly below the top-most window among its siblings.
inline Ref<Node> bgBlack;
// The back key found nothing to close in a battle.
inline Signal<> ingameMenuWanted;

// Without a close action, the back key just hides the window.
void RegisterMoveBack(Node& window, std::function<void()> closeFn = {});
void RemoveUiCloseStack(const Node& window);

// The effects of opening and closing: sound, scale and the lobby's dimmer. Closing ends with the window hidden.
void OpenFunc(Node& window, bool isScailAnimation = true);
void CloseFunc(Node& window, bool isScaleAnimation = true);
// The same for windows that every scene shares: no dimmer, and scaling only in the lobby.
void OpenFncGlobal(Node& window);
void CloseFncGlobal(Node& window);
void BlackBgMove(Node& window, bool isOn);

// The back key.
void MoveBack();
// Closes the windows one by one, and then runs the callback.
Routine AllUIClose(std::function<void()> callback);
void EndGameCB(QueryType answer);
// What staying does, where the player is asked whether to quit: the question must say all that it does.
struct Staying {
  std::string questionTerm = "ConfirmBox/QuitBeforeEndConfirmed";
  std::function<void()> then;
};
// Quitting now could lose a run's end that the server has not answered, so the player hears that first.
void AskToQuitBeforeEndIsConfirmed(Staying staying = {});
// For a question whose No gives up and ends the game.
void QuitOnNoCB(QueryType answer);

// What the battle's result window knows of its end before the connection does: whether it is decided and not yet
// confirmed, and its own way of asking, which minds the offers it makes. Each reads as absent once its window is gone.
struct BattleEndWatch {
  std::function<bool()> isUnconfirmed;
  std::function<void(Staying)> askBeforeQuitting;
};
inline BattleEndWatch battleEnd;
// Whether quitting now would lose a run's end that the server has not confirmed, in a battle or after it.
bool IsRunEndUnconfirmed();
// Every way out of the game comes here: it quits at once, unless that would lose such an end, which the player hears
// of first and may stay for.
void QuitGame(Staying staying = {});
// For a battle that the player has chosen to leave as a defeat: the game quits once the server has had its end, or
// after a few seconds without an answer, and any way out meanwhile quits at once. An end that never arrives leaves the
// battle to the server as one that was left.
void QuitOnceEndIsSent();
inline constexpr float endBeforeQuitSeconds = 5;

}  // namespace GlobalMethod
