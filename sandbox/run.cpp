// The battle that an account has entered and not ended, which every mode's entry and end go through: what its entry
// took, whether the player can have seen it, and what becomes of it when it is entered again or left.
//
// The client says that it holds a battle: as soon as it has taken the answer of an entry, or of a purchase within the
// battle, it reports a play time of nothing (profile.cpp), which comes after the sign-in if its connection broke first.
// - An entry that the client never acknowledged may be one whose answer was lost, once its account signs in again.
//   Entering the same battle again on that day takes it up: the very battle that the entry drew, at no second cost, and
//   only once. Another battle in its place first gives back what it took.
// - A battle that the client acknowledged, one that no sign-in followed, or a retake that a sign-in followed only after
//   it could have been fought, may have been fought: its cost is spent. If it is never ended, it was left: another
//   battle in its place gives nothing back, and an arena fight so left counts as lost within its season.
// - A purchase that the client never acknowledged is given back at the sign-in. The client ends a battle whose
//   purchase it never had as if it was refused; one that comes to more was had after all, and is paid for once.
// A sign-in settles no battle: a client that only reconnected may still be fighting it, and its end counts.
#include "sandbox/run.hpp"

#include "sandbox/guild.hpp"
#include "sandbox/player.hpp"

namespace Sandbox {
namespace {

// Whether the account has signed in since its run began, and its entry was not acknowledged. It lies beside the
// account, whose stored form it leaves alone.
struct UnheardRun {
  static constexpr char kind[] = "unheard run";
  bool isUnheard = false;
  WIRE_FIELDS(isUnheard)
};

// What the run that has not ended took at its entry, kept beside the account in the same way. A run begun before
// these were kept has none: it took nothing that can be told, and began at the account's last play.
struct RunCost {
  static constexpr char kind[] = "run cost";
  SYSTEMTIME enteredAt;
  EntryCost cost;
  bool isGivenBack = false;
  WIRE_FIELDS(enteredAt, cost, isGivenBack)
};

// What the client has said of the run. A run of an account stored before it was kept counts as never acknowledged.
struct RunHearing {
  static constexpr char kind[] = "run hearing";
  bool isHeard = false;
  bool isRetaken = false;
  WIRE_FIELDS(isHeard, isRetaken)
};

// When the run was taken up, kept beside its hearing in the same way.
struct RunRetake {
  static constexpr char kind[] = "run retake";
  DateTime at;
  WIRE_FIELDS(at)
};

// The client gives an answer up after 10 s, and signs in again within a few more; one that it cannot use it throws
// away and signs in again at once. No battle is fought in that time.
const TimeSpan unfoughtRetake = TimeSpan::FromSeconds(20);

struct RunPurchase {
  static constexpr char kind[] = "run purchase";
  int32_t crystals = 0;
  bool isHeard = false;
  bool isGivenBack = false;
  WIRE_FIELDS(crystals, isHeard, isGivenBack)
};

// The last end that was carried out, and what it was answered. A run of the same mode and id that opens again is
// another battle, whose end may come in the same bytes from a client that was started anew.
struct KeptEnd {
  static constexpr char kind[] = "kept end";
  Mode mode = Mode::None;
  int32_t id = 0;
  WireList<uint8_t> request;
  WireList<uint8_t> answer;
  WIRE_FIELDS(mode, id, request, answer)
};

// A list holds no more than this, and no end's answer comes near it.
constexpr size_t mostKeptBytes = INT16_MAX;

// A bar that has filled again meanwhile holds no more than it can, and one above it keeps what it has.
void Raise(int32_t& points, int amount, int most) { points = std::max(points, std::min(points + amount, most)); }

void Lower(int32_t& count, int amount) { count = std::max(count - amount, 0); }

}  // namespace

bool Player::TakesUpRun(Mode mode, int id) {
  return IsUnheard(mode, id) && IsRunOfToday() && !State<RunHearing>().isRetaken;
}

bool Player::BeginRun(Mode mode, int id, EntryCost cost, bool isSameDraw) {
  const bool isTakenUp = isSameDraw && TakesUpRun(mode, id);
  if (isTakenUp) {
    State<RunHearing>() = {.isRetaken = true};
    State<RunRetake>().at = realm.now;
  } else {
    SettleReplacedRun();
    State<RunCost>() = {.enteredAt = realm.now, .cost = cost};
    State<RunHearing>() = {};
  }
  State<RunPurchase>() = {};
  State<UnheardRun>().isUnheard = false;
  runMode = mode;
  runID = id;
  clientInfo.lastGamePlayTime = realm.now;
  return isTakenUp;
}

// Nothing is given back here, whatever the day: the battle may still be fought, by a client that only reconnected, and
// its end counts. What it took comes back when another entry takes its place, which ends it. A retake was the entry's
// one free battle, and is spent, unless the sign-in came too soon after it for the battle to have been fought.
void Player::MarkRunUnheard() {
  if (runMode == Mode::None) return;
  GiveBackUnheardPurchase();
  const RunHearing& hearing = State<RunHearing>();
  if (hearing.isHeard) return;
  const TimeSpan sinceRetake = realm.now - State<RunRetake>().at;
  if (hearing.isRetaken && (sinceRetake < TimeSpan() || sinceRetake > unfoughtRetake)) return;
  State<UnheardRun>().isUnheard = true;
}

// A purchase heard of after the sign-in that gave it back was had after all.
void Player::HearRun() {
  if (runMode == Mode::None) return;
  State<RunHearing>().isHeard = true;
  State<UnheardRun>().isUnheard = false;
  RunPurchase& purchase = State<RunPurchase>();
  if (purchase.crystals == 0 || std::exchange(purchase.isHeard, true)) return;
  PayForRunPurchase();
}

// One of an earlier day is not taken up, but an entry to it opens it again first.
int Player::UnheardRaid() { return IsUnheard(Mode::Raid, runID) ? runID : 0; }

int Player::EndRun(Mode mode) {
  Require(runMode == mode, ErrorCode::NO_PLAYING_CONTENTS);
  runMode = Mode::None;
  return std::exchange(runID, 0);
}

std::optional<Bytes> Player::RepeatedEnd(const Nexo::buffer& request) {
  if (!realm.Has<KeptEnd>(UID())) return std::nullopt;
  const KeptEnd& kept = State<KeptEnd>();
  const bool isReopened = kept.mode == runMode && kept.id == runID;
  if (isReopened || !std::ranges::equal(kept.request, request.data())) return std::nullopt;
  return Bytes(kept.answer.begin(), kept.answer.end());
}

void Player::KeepEnd(Mode mode, int id, const Nexo::buffer& request, const Nexo::buffer& answer) {
  const auto requestBytes = request.data();
  const auto answerBytes = answer.data();
  if (requestBytes.size() > mostKeptBytes || answerBytes.size() > mostKeptBytes) {
    State<KeptEnd>() = {};
    return;
  }
  State<KeptEnd>() = {.mode = mode,
                      .id = id,
                      .request = std::vector(requestBytes.begin(), requestBytes.end()),
                      .answer = std::vector(answerBytes.begin(), answerBytes.end())};
}

void Player::PayWithinRun(int crystals) {
  SpendCrystal(crystals);
  State<RunPurchase>() = {.crystals = crystals};
}

bool Player::PayForRunPurchase() {
  RunPurchase& purchase = State<RunPurchase>();
  if (!purchase.isGivenBack) return true;
  if (clientInfo.crystal < purchase.crystals) return false;
  SpendCrystal(purchase.crystals);
  purchase.isGivenBack = false;
  return true;
}

bool Player::IsUnheard(Mode mode, int id) {
  return runMode != Mode::None && runMode == mode && runID == id && State<UnheardRun>().isUnheard;
}

bool Player::IsRunOfToday() {
  // An unset date reads as a moment long past, which would put a run of today on an earlier day.
  const SYSTEMTIME& enteredAt = State<RunCost>().enteredAt;
  const bool isKept = enteredAt != SYSTEMTIME() && enteredAt.ReadDateTime();
  const SYSTEMTIME& at = isKept ? enteredAt : clientInfo.lastGamePlayTime;
  // Of the day last let in, whose counts hold its plays, though a clock stepped back over midnight stands before it.
  return at.GetDateTime().Date() >= clientInfo.lastDayQuestResetTime.GetDateTime().Date();
}

// The run that another entry replaces ends here. One whose entry the player may never have seen gives back what it
// took; any other was left, and the arenas count a fight so left within its season.
void Player::SettleReplacedRun() {
  if (runMode == Mode::None) return;
  if (State<UnheardRun>().isUnheard) return GiveBackUnheardRun();
  if (runMode == Mode::Arena || runMode == Mode::EliteArena) CountLeftFightLost(*this, runMode);
}

// Once only, and only for a run that the player may never have seen.
void Player::GiveBackUnheardRun() {
  if (!std::exchange(State<UnheardRun>().isUnheard, false) || runMode == Mode::None) return;
  RunCost& run = State<RunCost>();
  if (std::exchange(run.isGivenBack, true)) return;
  // The raid is open again, unless a later clear has opened another in its place.
  if (runMode == Mode::Raid && openRaidID == 0) openRaidID = runID;
  // Stamina may stand above the bar, as rewards leave it; the defence's may not.
  if (runMode == Mode::Defender) {
    Raise(defenderInfo.stamina, run.cost.stamina, MAX_DEFENDER_STAMINA);
  } else {
    AddStamina(run.cost.stamina);
  }
  // The counts of an earlier day, and the rounds and seasons that ended at its midnight, have started afresh.
  if (IsRunOfToday()) GiveBackPlays(run.cost.plays);
}

void Player::GiveBackPlays(int plays) {
  switch (runMode) {
    case Mode::Stage:
      if (stages.contains(runID)) Lower(stages[runID].todayPlayCount, plays);
      break;
    case Mode::Mine:
      if (mines.contains(runID)) Lower(mines[runID].todayPlayCount, plays);
      break;
    case Mode::Arena: Raise(arenaInfo.Stamina, plays, MAX_ARENA_STAMINA); break;
    case Mode::EliteArena: Raise(eliteArenaInfo.Stamina, plays, MAX_ELITE_ARENA_STAMINA); break;
    case Mode::GuildWar: Lower(State<Duty>().playCount, plays); break;
    default: break;
  }
}

void Player::GiveBackUnheardPurchase() {
  RunPurchase& purchase = State<RunPurchase>();
  if (purchase.crystals == 0 || purchase.isHeard || std::exchange(purchase.isGivenBack, true)) return;
  AddCrystal(purchase.crystals);
}

}  // namespace Sandbox
