// The end of an arena season, in a store where half of the accounts played in it: what the request that brings it in
// costs, in process, and how long another player's request waits behind it on a sandbox that serves on its sockets.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "sandbox/dispatcher.hpp"
#include "sandbox/player.hpp"
#include "sandbox/seed.hpp"
#include "sandbox/server.hpp"
#include "wire/messages/arena.hpp"
#include "wire/messages/session.hpp"

namespace {

using namespace Sandbox;

const DateTime seasonNoon(2024, 1, 8, 12);
const DateTime nextMorning = seasonNoon.Date().AddDays(1).AddMinutes(1);
constexpr int accountsAtOnce = 20;
constexpr int highestScore = 2'000;
constexpr char bestName[] = "Champion";

// Every other account has scored in the season, the first of them the most, under a name of its own.
void AddAccounts(Realm& realm, int made, int accounts) {
  for (int account = made; account < std::min(accounts, made + accountsAtOnce); ++account) {
    Player& player = AddAccount(realm, Profile::New);
    player.clientInfo.accountLevel = 1 + account % MAX_ACCOUNT_LEVEL;
    if (account % 2 != 0) continue;
    player.arenaInfo.SeasonScore = account == 0 ? highestScore + 1 : account % highestScore + 1;
    if (account == 0) player.clientInfo.nickName = bestName;
  }
}

// A store of that many accounts, the season opened before they played, so that they keep their scores. It is made
// once, in $VYR_BENCH_STORES when that names a folder, where a build of another version finds the same store; each
// benchmark works on a copy in a folder of its own, which it removes.
struct StoreCopy {
  explicit StoreCopy(int accounts)
      : folder(std::filesystem::temp_directory_path() / fmt::format("vyr-bench-season-{}-{}", getpid(), accounts)) {
    const char* kept = std::getenv("VYR_BENCH_STORES");
    const std::filesystem::path made = (kept ? std::filesystem::path(kept) : folder.parent_path()) /
                                       fmt::format("vyr-bench-season-store-{}", accounts);
    if (!std::filesystem::exists(made / "sandbox.db")) Make(made, accounts);
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(made / "sandbox.db", folder / "sandbox.db");
  }
  ~StoreCopy() { std::filesystem::remove_all(folder); }

  static void Make(const std::filesystem::path& made, int accounts) {
    Universe universe{"127.0.0.1", Profile::Veteran,
                      GlobalData(DesignTables::Load(TablesInFolder(DefaultTablesFolder()))), Store(made),
                      std::mt19937(1)};
    Dispatcher dispatcher(universe, seasonNoon);
    Session& opener = universe.sessions[1] = {.id = 1, .service = Service::Game, .peer = "10.0.0.1"};
    dispatcher.Handle(opener, REQUEST_ACCOUNT_LOGIN{.ConnetType = ConnectType::DeviceID, .DeviceID = "opener"}.ToByte(),
                      seasonNoon);
    dispatcher.Handle(opener, REQUEST_ARENA_INFO{}.ToByte(), seasonNoon);
    for (int added = 0; added < accounts; added += accountsAtOnce) {
      Realm realm(universe, seasonNoon);
      AddAccounts(realm, added, accounts);
      realm.Commit();
    }
  }

  std::filesystem::path folder;
};

// The season's best has been paid, and starts the new one afresh.
void RequirePaid(Realm& realm, benchmark::State& state) {
  Player* best = realm.FindPlayerNamed(bestName);
  const auto isSeasonMail = [](const MailInfo& mail) { return mail.titleText == "Arena/SeasonMail"; };
  if (!best || !std::ranges::any_of(ValuesOf(best->mails), isSeasonMail) || best->arenaInfo.SeasonScore != 0) {
    state.SkipWithError("the season's end paid nothing");
  }
}

// In process, without sockets: one request after midnight, by a player who has signed in.
class SeasonInProcess {
 public:
  explicit SeasonInProcess(int accounts)
      : store(accounts),
        universe{"127.0.0.1", Profile::Veteran, GlobalData(DesignTables::Load(TablesInFolder(DefaultTablesFolder()))),
                 Store(store.folder), std::mt19937(1)},
        dispatcher(universe, seasonNoon) {
    universe.sessions[1] = {.id = 1, .service = Service::Game, .peer = "10.0.0.1"};
    dispatcher.Handle(universe.sessions.at(1),
                      REQUEST_ACCOUNT_LOGIN{.ConnetType = ConnectType::DeviceID, .DeviceID = "player"}.ToByte(),
                      seasonNoon);
  }

  // What is measured: callgrind's --toggle-collect can count this function alone.
  [[gnu::noinline]] Dispatcher::Outcome BringInMidnight() {
    return dispatcher.Handle(universe.sessions.at(1), REQUEST_ARENA_INFO{}.ToByte(), nextMorning);
  }

  void Check(const Dispatcher::Outcome& outcome, benchmark::State& state) {
    const bool isAnswered = std::ranges::any_of(outcome.deliveries, [](const Realm::Delivery& delivery) {
      return ProtocolOf(Nexo::buffer(delivery.frame)) == Protocol::RESULT_ARENA_INFO;
    });
    if (!isAnswered) state.SkipWithError("the arena window was refused");
    Realm realm(universe, nextMorning);
    RequirePaid(realm, state);
  }

 private:
  StoreCopy store;
  Universe universe;
  Dispatcher dispatcher;
};

void SandboxSeasonEnd(benchmark::State& state) {
  SeasonInProcess sandbox(static_cast<int>(state.range(0)));
  for (auto _ : state) sandbox.Check(sandbox.BringInMidnight(), state);
}

// A plain blocking client of the game server.
class Client {
 public:
  explicit Client(const std::string& host) : descriptor(socket(AF_INET, SOCK_STREAM, 0)) {
    const sockaddr_in address{.sin_family = AF_INET,
                              .sin_port = htons(static_cast<uint16_t>(Service::Game)),
                              .sin_addr = {inet_addr(host.c_str())}};
    if (connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
      throw std::runtime_error("the sandbox is not listening");
    }
  }
  Client(const Client&) = delete;
  ~Client() { close(descriptor); }

  void Send(const SMESSAGE_HEAD& request) {
    const Nexo::buffer frame = request.ToByte();
    const auto bytes = frame.data();
    if (send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL) != std::ssize(bytes)) {
      throw std::runtime_error("the sandbox took no request");
    }
  }

  // Passes over pushes. Whether the answer is the one awaited, and no refusal.
  bool Await(Protocol answer) {
    while (true) {
      Bytes frame = Read(SMESSAGE_HEAD::bodyPosition);
      const Nexo::buffer head(frame);
      const auto length = head.get_front<uint32_t>(SMESSAGE_HEAD::lengthPosition);
      const auto protocol = static_cast<Protocol>(head.get_front<uint32_t>(SMESSAGE_HEAD::commandPosition));
      Read(length - frame.size());
      if (protocol == answer) return true;
      if (protocol == Protocol::ERROR_MSG) return false;
    }
  }

 private:
  Bytes Read(size_t size) {
    Bytes bytes(size);
    if (size > 0 && recv(descriptor, bytes.data(), size, MSG_WAITALL) != std::ssize(bytes)) {
      throw std::runtime_error("the sandbox closed the connection");
    }
    return bytes;
  }

  int descriptor;
};

// A sandbox serving on its sockets, as vyr-sandbox does: one player brings the new season in, and another's request
// comes a moment after his. The time that the second waits for its answer is what the benchmark reports.
void SandboxWaitBehindSeasonEnd(benchmark::State& state) {
  const StoreCopy store(static_cast<int>(state.range(0)));
  DateTime now = seasonNoon;
  Server sandbox({.address = OwnLoopbackAddress(),
                  .profile = Profile::Veteran,
                  .dataFolder = store.folder,
                  .utcNow = [&] { return now.AddHours(-9); },
                  .keepsRecords = false});
  Client first(sandbox.Address());
  Client second(sandbox.Address());
  first.Send(REQUEST_ACCOUNT_LOGIN{.ConnetType = ConnectType::DeviceID, .DeviceID = "first"});
  second.Send(REQUEST_ACCOUNT_LOGIN{.ConnetType = ConnectType::DeviceID, .DeviceID = "second"});
  bool isServed = first.Await(Protocol::RESPONSE_ACCOUNT_LOGIN) && second.Await(Protocol::RESPONSE_ACCOUNT_LOGIN);
  now = nextMorning;

  using Clock = std::chrono::steady_clock;
  const auto milliseconds = [](Clock::duration span) {
    return std::chrono::duration<double, std::milli>(span).count();
  };
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    first.Send(REQUEST_ARENA_INFO{});
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const Clock::time_point asked = Clock::now();
    second.Send(REQUEST_ARENA_BATTLE_LOG{});
    isServed = second.Await(Protocol::RESULT_ARENA_BATTLE_LOG) && isServed;
    const Clock::time_point answered = Clock::now();
    isServed = first.Await(Protocol::RESULT_ARENA_INFO) && isServed;
    state.counters["waited_ms"] = milliseconds(answered - asked);
    state.counters["midnight_ms"] = milliseconds(Clock::now() - start);
  }
  if (!isServed) state.SkipWithError("a request was refused");
  sandbox.Edit([&](Realm& realm) { RequirePaid(realm, state); });
}

}  // namespace

// The season ends once, so each is one request.
BENCHMARK(SandboxSeasonEnd)->Arg(300)->Arg(20'000)->Arg(100'000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(SandboxWaitBehindSeasonEnd)->Arg(100'000)->Iterations(1)->Unit(benchmark::kMillisecond);
