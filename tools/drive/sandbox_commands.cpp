// What the servers' operator does, and what the servers have seen.
#include <fmt/ranges.h>

#include "base/files.hpp"
#include "engine/bundles/bundle.hpp"
#include "engine/bundles/bundle_manifest.hpp"
#include "sandbox/player.hpp"
#include "tools/drive/commands.hpp"
#include "tools/drive/journey.hpp"

namespace {

using Definition::Protocol;
using Sandbox::Conditions;

// The sandbox takes its options when it starts, on first use, so a later change of profile would
// go unnoticed. It fails instead.
void SetProfile(Journey& journey, const Step& step) {
  if (journey.HasSandbox()) throw Failure("the profile must come first");
  journey.sandboxOptions.profile = step.Enum<Sandbox::Profile>(1);
}

// The script gives the servers' local time, while the shared clock holds UTC. Hour 8 on 1 May
// therefore becomes 23:00 on 30 April.
void SetClock(Journey& journey, const Step& step) {
  constexpr int serverHoursAhead = 9;
  const DateTime time(step.Integer(1), step.Integer(2), step.Integer(3), step.Integer(4), step.Integer(5), 0);
  journey.shared.utcTicks = (time - TimeSpan::FromHours(serverHoursAhead)).Ticks();
}

// Counts from the shared clock's present time, so repeated skips add up.
void SkipClock(Journey& journey, const Step& step) {
  journey.shared.utcTicks = (journey.shared.UtcNow() + TimeSpan::FromMinutes(step.Number(1))).Ticks();
}

template <bool stall>
void SetStalled(Journey& journey, const Step&) {
  // The servers and the flag in the shared state must change together, or those who read the flag
  // would believe something else than the servers do.
  stall ? journey.sandbox().Stall() : journey.sandbox().Resume();
  journey.shared.isStalled = stall;
}

// The member to set is a template argument, so that each of the integer conditions gets a plain
// function for the table of commands.
template <int Conditions::* number>
void SetCondition(Journey& journey, const Step& step) {
  journey.sandbox().Configure([&](Conditions& conditions) { conditions.*number = step.Integer(1); });
}

void SetMaintenance(Journey& journey, const Step& step) {
  const float minutes = step.Number(1);
  journey.sandbox().Configure([&](Conditions& conditions) {
    // Zero or less ends the maintenance by clearing the value.
    conditions.maintenance = minutes > 0 ? std::optional(TimeSpan::FromMinutes(minutes)) : std::nullopt;
  });
}

void SetSignInResult(Journey& journey, const Step& step) {
  journey.sandbox().Configure([&](Conditions& conditions) { conditions.signInResult = step.Enum<eOBJECT_RESULT>(1); });
}

void SetAccount(Journey& journey, const Step& step) {
  using MsgStruct::ClientInfo;
  // Maps a script's word to the member that it sets. A further int32_t of ClientInfo needs only an
  // entry here and its name in the command's usage.
  static const std::map<std::string, int32_t ClientInfo::*> fields = {{"level", &ClientInfo::accountLevel},
                                                                      {"gold", &ClientInfo::gold},
                                                                      {"medals", &ClientInfo::arenaMedal},
                                                                      {"stamina", &ClientInfo::stamina}};
  // A season's score on either ladder.
  if (step[1] == "arena-score" || step[1] == "elite-arena-score") {
    // The two scores lie in structs of their own outside ClientInfo, so the map of members can't
    // reach them.
    const bool isElite = step[1] == "elite-arena-score";
    return journey.sandbox().EditPlayer([&](Sandbox::Player& player) {
      (isElite ? player.eliteArenaInfo.SeasonScore : player.arenaInfo.SeasonScore) = step.Integer(2);
    });
  }
  // Checked before the sandbox is asked for, so that a wrong name changes no player and the `at`
  // below always finds its entry.
  if (!fields.contains(step[1])) throw Failure("an account has no " + step[1]);
  journey.sandbox().EditPlayer(
      [&](Sandbox::Player& player) { player.clientInfo.*fields.at(step[1]) = step.Integer(2); });
}

// A byte after the archive's end changes its hash, and nothing that it holds.
void ChangeBundle(Journey& journey, const Step& step) {
  // The manifest is a text asset in the bundle that has the same name as its folder, "android". It
  // lists each bundle's hash, so the bundle and the manifest must both be rewritten to agree.
  const auto served = journey.sandboxOptions.contentFolder / "android";
  const Bundle old(ReadFile(served / "android").value_or(""));
  auto manifest = BundleManifest::Parse(old.Load(AssetKind::Text, BundleManifest::assetName)->bytes);
  // An unknown name fails here, before any file has been written.
  if (!manifest.bundles.contains(step[1])) throw Failure("there is no such bundle");

  // Each call adds one more byte to what is served now, so changing the same bundle twice gives a
  // new hash each time.
  const std::string changed = ReadFile(served / step[1]).value_or("") + '\n';
  manifest.bundles[step[1]].hash = ContentHash(changed);
  // The bundle is replaced before the manifest that announces its new hash. The other way round, a
  // client could read the new hash and still be served the old bytes.
  ReplaceFile(served / step[1], changed);
  ReplaceFile(served / "android",
              Bundle::Write({{AssetKind::Text, std::string(BundleManifest::assetName), {}, manifest.ToText()}}));
}

template <bool only>
void ExpectFetched(Journey& journey, const Step& step) {
  const std::vector<std::string> files = journey.sandbox().FetchedFiles();
  // Multisets ignore the order but keep the number: a bundle fetched twice must be named twice for
  // `expect-fetched-only` to hold. Without names, that command demands that nothing was fetched,
  // while `expect-fetched` holds whatever was.
  const std::multiset<std::string> fetched(files.begin(), files.end());
  const std::multiset<std::string> wanted(step.words.begin() + 1, step.words.end());
  const bool holds = only ? fetched == wanted : std::ranges::includes(fetched, wanted);
  if (!holds) throw Failure(fmt::format("these were fetched: {}", fmt::join(files, " ")));
}

void ExpectResumed(Journey& journey, const Step& step) {
  const std::vector<std::string> files = journey.sandbox().ResumedFiles();
  const std::multiset<std::string> resumed(files.begin(), files.end());
  const std::multiset<std::string> wanted(step.words.begin() + 1, step.words.end());
  // Other files may have resumed as well; only the named ones are required, each as many times as
  // it is named.
  if (!std::ranges::includes(resumed, wanted)) {
    throw Failure(fmt::format("these went on from where they were: {}", fmt::join(files, " ")));
  }
}

// Every connection goes, which a client's `wait-offline` then awaits.
template <auto cut>
void CutEverything(Journey& journey, const Step&) {
  // The count rises after the cut has returned, so whoever sees the new number can rely on the cut
  // having been made. A cut that throws isn't counted.
  cut(journey);
  ++journey.shared.cuts;
}

}  // namespace

// Handlers that call journey.sandbox() start the servers if nothing has done so yet, which closes
// the door for `profile`. The clock commands and `change-bundle` use only the shared state or the
// content folder, so they can come before it.
JourneyCommands SandboxCommands() {
  using S = const Step&;
  // The lambdas capture nothing and work only on the journey and the step they are given, so the
  // table holds no state from one run to the next.
  return {
      {"profile new|starter|veteran", SetProfile},
      {"stop", [](Journey& journey, S step) { journey.StopClient(step.player); }},
      {"clock YEAR MONTH DAY HOUR [MINUTE]", SetClock},
      {"skip-clock MINUTES", SkipClock},
      {"sandbox-stop", CutEverything<[](Journey& journey) { journey.sandbox().Stop(); }>},
      {"sandbox-start", [](Journey& journey, S) { journey.sandbox().Start(); }},
      {"sandbox-restart", CutEverything<[](Journey& journey) { journey.sandbox().Restart(); }>},
      {"drop", CutEverything<[](Journey& journey) { journey.sandbox().DropConnections(); }>},
      {"take-over", [](Journey& journey, S) { journey.sandbox().TakeOverLastAccount(); }},
      {"stall", SetStalled<true>},
      {"resume", SetStalled<false>},
      {"refuse PROTOCOL ERROR",
       [](Journey& journey, S step) {
         // The protocol comes first and the error second; both are read by name from their enums.
         journey.sandbox().RefuseNext(step.Enum<Protocol>(1), step.Enum<Definition::ErrorCode>(2));
       }},
      {"lose-answer PROTOCOL",
       [](Journey& journey, S step) { journey.sandbox().LoseNextAnswer(step.Enum<Protocol>(1)); }},
      {"spoil-answer PROTOCOL",
       [](Journey& journey, S step) { journey.sandbox().SpoilNextAnswer(step.Enum<Protocol>(1)); }},
      {"feature NAME on|off", [](Journey& journey, S step) { journey.sandbox().SetFeature(step[1], step.Switch(2)); }},
      {"account level|gold|medals|stamina|arena-score|elite-arena-score NUMBER", SetAccount},
      {"maintenance MINUTES", SetMaintenance},
      {"sign-in-result RESULT", SetSignInResult},
      {"client-version NUMBER", SetCondition<&Conditions::clientVersion>},
      {"oldest-client-version NUMBER", SetCondition<&Conditions::oldestClientVersion>},
      {"content-version NUMBER", SetCondition<&Conditions::contentVersion>},
      {"fail-download BUNDLE [TIMES]",
       [](Journey& journey, S step) { journey.sandbox().FailDownload(step[1], step.Integer(2, 1)); }},
      {"change-bundle BUNDLE", ChangeBundle},
      {"expect-fetched [BUNDLE...]", ExpectFetched<false>},
      {"expect-fetched-only [BUNDLE...]", ExpectFetched<true>},
      {"expect-resumed BUNDLE...", ExpectResumed},
  };
}
