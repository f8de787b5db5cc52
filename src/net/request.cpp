#include "net/request.hpp"

#include <algorithm>
#include <array>
#include <memory>

#include "base/log.hpp"
#include "net/connections.hpp"
#include "net/pushes.hpp"
#include "net/requests/profile.hpp"
#include "net/requests/session.hpp"
#include "ui/dialogs/temp_confirm_box.hpp"
#include "ui/text/localization.hpp"

namespace ServerMessage {
namespace {

// The answer that the handler running now has thrown away, if any.
Definition::Protocol thrownAway = Definition::Protocol::NULL_REQUEST;

}  // namespace

void Ask(AnyMessage request, Definition::Protocol answer, std::function<void(Nexo::buffer&)> callBack,
         Overlay overlay) {
  GameSocket::instance().Send(std::move(request), answer, std::move(callBack), overlay == Overlay::Dark);
}

namespace {

// What follows the answer to a copy that a loss made.
enum class AfterCopy { Nothing, SignIn };

// The watch ends with the answer or a refusal; the first loss that leaves the request unheld asks again.
struct Watch {
  Subscription lost, refused;
};

// Those of the requests still asked. They are held here, since what they call must not hold them in turn.
std::vector<std::shared_ptr<Watch>>& Watches() {
  static std::vector<std::shared_ptr<Watch>> watches;
  return watches;
}

void KeepAsking(AnyMessage request, Definition::Protocol answer, std::function<void(Nexo::buffer&)> callBack,
                Overlay overlay, AfterCopy afterCopy, bool isCopy) {
  const auto watch = std::make_shared<Watch>();
  Watches().push_back(watch);
  const auto end = [held = std::weak_ptr(watch)] {
    if (const std::shared_ptr<Watch> ended = held.lock()) std::erase(Watches(), ended);
  };
  const auto answered = [callBack, end, signsIn = isCopy && afterCopy == AfterCopy::SignIn](Nexo::buffer& frame) {
    end();
    // First, so that a handler that throws does not leave the records as the answer made them.
    if (signsIn) RequestAccountLogin();
    callBack(frame);
  };
  // A copy waits for the sign-in of the connection that is made again by itself.
  GameSocket& game = GameSocket::instance();
  if (isCopy && !game.IsConnected()) {
    game.Park(request, answer, answered);
  } else {
    game.Send(request, answer, answered, overlay == Overlay::Dark);
  }
  watch->refused = answerRefused.Connect([answer, end](Definition::Protocol refused) {
    if (refused == answer) end();
  });
  // One that the connection dropped on purpose is not asked again.
  watch->lost = answersLost.Connect([request, answer, callBack, overlay, afterCopy, end, closings = game.closings] {
    if (GameSocket::instance().closings != closings) return end();
    if (GameSocket::instance().Awaits(answer)) return;
    end();
    KeepAsking(request, answer, callBack, overlay, afterCopy, true);
  });
}

}  // namespace

void AskUntilAnswered(AnyMessage request, Definition::Protocol answer, std::function<void(Nexo::buffer&)> callBack,
                      Overlay overlay) {
  KeepAsking(std::move(request), answer, std::move(callBack), overlay, AfterCopy::Nothing, false);
}

void AskRunEnd(AnyMessage request, Definition::Protocol answer, std::function<void(Nexo::buffer&)> callBack) {
  KeepAsking(std::move(request), answer, std::move(callBack), Overlay::Clear, AfterCopy::SignIn, false);
}

bool IsEntryAnswer(Definition::Protocol answer) {
  using enum Definition::Protocol;
  constexpr std::array entries{
      RESULT_ENTER_STAGE,     RESULT_ENTER_BOSS_RAID,    RESULT_ENTER_MINE,     RESULT_ENTER_SURVIVAL,
      RESULT_ENTER_ARENA,     RESULT_ENTER_ELITE_ARENA,  RESULT_ENTER_DEFENDER, RESULT_ENTER_DEFENDING_CHAMPION,
      RESULT_ENTER_GUILD_WAR, RESULT_GUILD_DUNGEON_ENTER};
  return std::ranges::find(entries, answer) != entries.end();
}

void RefuseAnswer(Definition::Protocol answer, std::string_view term, std::string_view detail) {
  Log::Error("{} cannot be applied, and has changed nothing: {}", EnumName(answer), detail);
  ThrowAwayAnswer(answer, term);
}

void ThrowAwayAnswer(Definition::Protocol answer, std::string_view term) {
  thrownAway = answer;
  std::string text = Localization(term);
  if (IsEntryAnswer(answer)) {
    text += "\n" + Localization("ConfirmBox/EntryGivenBack");
    RequestAccountLogin();
  }
  TempConfirmBox::instance()->Init(nullptr, BtnType::Confirm, Localization("ConfirmBox/Error"), text);
}

void AcknowledgeBattleAnswer(Definition::Protocol answer) {
  if (std::exchange(thrownAway, Definition::Protocol::NULL_REQUEST) == answer) return;
  if (IsEntryAnswer(answer) || answer == Definition::Protocol::RESULT_CONTINUE_SURVIVAL) {
    RequestSendPlayTime(noPlayTime);
  }
}

int CountAwaited(Definition::Protocol answer) {
  const GameSocket& socket = GameSocket::instance();
  const auto closedByIt = [answer](const auto& packet) { return packet.ResultProtocol == answer; };
  return static_cast<int>(std::ranges::count_if(socket.ResultPacketList, closedByIt) +
                          std::ranges::count_if(socket.SendPacketList, closedByIt) +
                          std::ranges::count_if(socket.ResendPacketList, closedByIt));
}

bool IsAwaitedFor(std::vector<int64_t>& asked, Definition::Protocol answer, int64_t key) {
  const auto awaited = static_cast<size_t>(CountAwaited(answer));
  if (awaited < asked.size()) asked.erase(asked.begin(), asked.end() - static_cast<std::ptrdiff_t>(awaited));
  return std::ranges::find(asked, key) != asked.end();
}

void Tell(AnyMessage request) { GameSocket::instance().Send(std::move(request)); }

}  // namespace ServerMessage
