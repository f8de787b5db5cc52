/*
 * Opens web pages for the player: the store page after a rating prompt, and the page with a new
 * version. The rating flag in the preferences links RateGameCo, which reads it, with RateGameCB,
 * which sets it.
 */
#include "content/platform/store_pages.hpp"

#include "content/preference_keys.hpp"
#include "engine/services/opener.hpp"
#include "engine/services/preferences.hpp"
#include "engine/services/settings.hpp"
#include "ui/dialogs/confirm_box.hpp"
#include "ui/text/localization.hpp"
#include "wire/definition/account.hpp"

namespace GlobalMethod {
namespace {

constexpr const char* ratedKey = "RateGame";
constexpr float promptDelaySeconds = 0.5f;

}  // namespace

Routine RateGameCo(int accountLevel) {
  // Only these exact levels count. A player who declines at 6 is asked again at 11 and at 15,
  // because the flag is set by a yes alone.
  const bool isMilestone = accountLevel == 6 || accountLevel == 11 || accountLevel == 15;
  if (!isMilestone || Preferences::GetInt(ratedKey) != 0) co_return;
  co_await Seconds(promptDelaySeconds);
  ConfirmBox::Ask(Localization("ConfirmBox/RateGame"), AnswerFn(RateGameCB));
}

void RateGameCB(QueryType answer) {
  if (answer != QueryType::Yes) return;
  Preferences::SetInt(ratedKey, 1);
  Opener::Open(Settings::Get("storePage"));
}

void OpenInstallPage() {
  using Definition::ConnectType;
  const auto type = static_cast<ConnectType>(Preferences::GetInt(Keys::LoginType));
  // Players whose stored login is a Google one are sent to the store; others, including those with
  // no login type stored, get the download page.
  const bool usesStore = type == ConnectType::GoogleToken || type == ConnectType::GoogleID;
  Opener::Open(Settings::Get(usesStore ? "storePage" : "downloadPage"));
}

}  // namespace GlobalMethod
