/*
 * Sends play time in fixed slices while the account is at level 4 or below.
 */
#include "content/play_time.hpp"

#include "net/requests/profile.hpp"
#include "net/server_message.hpp"

Routine ReportPlayTimeCo() {
  constexpr int lastReportingLevel = 4;
  constexpr int reportSeconds = 10;
  while (ServerMessage::instance->clientInfo.accountLevel <= lastReportingLevel) {
    // The level is checked before the wait, so an account that reaches level 5 during a slice
    // still reports that slice.
    co_await Seconds(reportSeconds);
    ServerMessage::RequestSendPlayTime(reportSeconds);
  }
}
