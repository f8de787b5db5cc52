// Sending a request to the game server.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "net/transport/socket_message.hpp"

namespace ServerMessage {

// How the wait overlay looks meanwhile. Only a dark one takes taps.
enum class Overlay { Clear, Dark };

// The requests that this answer closes, queued, parked or sent, and not yet answered or refused. A button whose
// request spends or collects asks only while there is none, so that a repeated tap asks once.
int CountAwaited(Definition::Protocol answer);
inline bool IsAwaited(Definition::Protocol answer) { return CountAwaited(answer) > 0; }

// Whether a request about this key, one of `asked` (oldest first), still awaits the answer; those no longer awaited
// leave the list. Answers and refusals come in the order of the requests, and a lost connection loses them all, so the
// requests still awaited are the latest.
bool IsAwaitedFor(std::vector<int64_t>& asked, Definition::Protocol answer, int64_t key);

// Makes a callback for a frame out of a handler for the message in it.
template <class Message>
std::function<void(Nexo::buffer&)> Reading(std::function<void(const Message&)> handler) {
  return [handler = std::move(handler)](Nexo::buffer& frame) { handler(frame.extract<Message>()); };
}

// Awaits the answer with this id behind the wait overlay. A refusal by the server shows its own dialog instead.
void Ask(AnyMessage request, Definition::Protocol answer, std::function<void(Nexo::buffer&)> callBack, Overlay overlay);

// The same with the answer read: `Ask<RESULT_SELL_ITEM>(request, [](const RESULT_SELL_ITEM&) { ... })`.
template <class Answer>
void Ask(AnyMessage request, std::type_identity_t<std::function<void(const Answer&)>> handler,
         Overlay overlay = Overlay::Clear) {
  Ask(std::move(request), Answer::protocol, Reading<Answer>(std::move(handler)), overlay);
}

template <class Answer>
void Ask(AnyMessage request, void (*handler)(const Answer&), Overlay overlay = Overlay::Clear) {
  Ask<Answer>(std::move(request), std::function(handler), overlay);
}

// As `Ask`, unless a request that this answer closes is still awaited: for a request that spends or collects, which a
// repeated tap must not ask twice.
template <class Answer>
void AskOnce(AnyMessage request, void (*handler)(const Answer&), Overlay overlay = Overlay::Clear) {
  if (!IsAwaited(Answer::protocol)) Ask<Answer>(std::move(request), std::function(handler), overlay);
}

// As `Ask`, for a request that the server may carry out twice: one whose answer the connection loses is asked again,
// and goes out after the next sign-in.
void AskUntilAnswered(AnyMessage request, Definition::Protocol answer, std::function<void(Nexo::buffer&)> callBack,
                      Overlay overlay);

template <class Answer>
void AskUntilAnswered(AnyMessage request, void (*handler)(const Answer&), Overlay overlay = Overlay::Clear) {
  AskUntilAnswered(std::move(request), Answer::protocol, Reading<Answer>(std::function(handler)), overlay);
}

// As `AskUntilAnswered`, for the end of a battle, which the server answers again as the first time without paying
// twice. The sign-in that comes before a copy may already hold what the end paid, which the answer then adds once
// more: after a copy's answer the player signs in again, so that the records are the server's.
void AskRunEnd(AnyMessage request, Definition::Protocol answer, std::function<void(Nexo::buffer&)> callBack);

template <class Answer>
void AskRunEnd(AnyMessage request, void (*handler)(const Answer&)) {
  AskRunEnd(std::move(request), Answer::protocol, Reading<Answer>(std::function(handler)));
}

// The answers of the entries that begin a battle on the server, which may have charged for it.
bool IsEntryAnswer(Definition::Protocol answer);

// For an answer that the player state cannot take at all, found out before anything has changed: says why in the
// log, and throws the answer away.
void RefuseAnswer(Definition::Protocol answer, std::string_view term, std::string_view detail);

// Shows the error dialog, whose text is the term. The battle of an entry thrown away was begun, and paid for, on the
// server all the same: the player signs in again, as after a lost answer, so that the server holds it as never heard
// of and gives its cost back when another battle takes its place; the dialog says so.
void ThrowAwayAnswer(Definition::Protocol answer, std::string_view term);

// Tells the server, once the answer that begins a battle or continues it has been taken, that the player has it: a
// report of no play time. Until then the server may take the battle for one whose answer was lost, which the player
// can enter again at no cost, and a purchase within it for one never had. An answer thrown away is not told.
inline constexpr int32_t noPlayTime = 0;
void AcknowledgeBattleAnswer(Definition::Protocol answer);

// Fire and forget.
void Tell(AnyMessage request);

}  // namespace ServerMessage
