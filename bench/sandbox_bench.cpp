// The sandbox's look-ups among many accounts: a request of each kind that searches them, against a store of that many.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <filesystem>

#include "sandbox/dispatcher.hpp"
#include "sandbox/guild.hpp"
#include "sandbox/names.hpp"
#include "sandbox/player.hpp"
#include "sandbox/seed.hpp"
#include "wire/messages/arena.hpp"
#include "wire/messages/guild.hpp"
#include "wire/messages/mail.hpp"
#include "wire/messages/profile.hpp"
#include "wire/messages/session.hpp"

namespace {

using namespace Sandbox;

const DateTime mondayNoon(2024, 1, 8, 12);
constexpr int accountsAtOnce = 20;
// Half of the accounts have played in the arena this season.
constexpr int highestScore = 2'000;
// A guild for every so many accounts, beside the bots' five, whose uids stay clear of those that founding gives.
constexpr int accountsAGuild = 10;
constexpr int64_t firstGuildUID = 1'000;

// A store on disk with that many accounts, as the sandbox's own store makes them, and one player signed in. Every
// tenth guild is full.
struct Realms {
  explicit Realms(int accounts, const std::string& purpose = "look-ups")
      : folder(std::filesystem::temp_directory_path() /
               fmt::format("vyr-bench-sandbox-{}-{}-{}", getpid(), purpose, accounts)),
        universe{"127.0.0.1", Profile::Veteran, GlobalData(DesignTables::Load(TablesInFolder("assets/tables"))),
                 Store(folder), std::mt19937(1)},
        dispatcher(universe, mondayNoon) {
    // The season opens before the others play, so that they keep their scores.
    universe.sessions[1] = {.id = 1, .service = Service::Game, .peer = "10.0.0.1"};
    Handle(REQUEST_ACCOUNT_LOGIN{.ConnetType = ConnectType::DeviceID, .DeviceID = "player"});
    Handle(REQUEST_CHANGE_NICKNAME{.changeNickname = "Nightjar"});
    Handle(REQUEST_ARENA_INFO{});
    for (int made = 0; made < accounts; made += accountsAtOnce) {
      Realm realm(universe, mondayNoon);
      for (int account = made; account < std::min(accounts, made + accountsAtOnce); ++account) {
        Player& player = AddAccount(realm, Profile::New);
        player.clientInfo.accountLevel = 1 + account % MAX_ACCOUNT_LEVEL;
        if (account % 2 == 0) player.arenaInfo.SeasonScore = account % highestScore + 1;
        if (account % accountsAGuild != 0) continue;
        const int64_t uid = firstGuildUID + account / accountsAGuild;
        realm.State<Guild>(uid).info = {.uid = uid,
                                        .nickname = fmt::format("Band{}", uid),
                                        .memberCount = uid % 10 == 0 ? realm.Config("GuildMaxMemberCount") : 1};
      }
      realm.Commit();
    }
  }
  ~Realms() {
    if (!keepsFolder) std::filesystem::remove_all(folder);
  }

  void Handle(const SMESSAGE_HEAD& request) {
    benchmark::DoNotOptimize(dispatcher.Handle(universe.sessions.at(1), request.ToByte(), mondayNoon));
  }

  // The player's answer, which a refusal leaves out.
  template <class Answer>
  std::optional<Answer> Ask(const SMESSAGE_HEAD& request) {
    const Dispatcher::Outcome outcome = dispatcher.Handle(universe.sessions.at(1), request.ToByte(), mondayNoon);
    for (const auto& [connection, frame] : outcome.deliveries) {
      Nexo::buffer answer(frame);
      if (connection == 1 && ProtocolOf(answer) == Answer::protocol) return answer.extract<Answer>();
    }
    return std::nullopt;
  }

  std::filesystem::path folder;
  bool keepsFolder = false;
  Universe universe;
  Dispatcher dispatcher;
};

Realms& RealmsOf(int accounts) {
  static std::map<int, std::unique_ptr<Realms>> made;
  auto& realms = made[accounts];
  if (!realms) realms = std::make_unique<Realms>(accounts);
  return *realms;
}

// Each answer is checked for what the request asks, and a refusal fails the benchmark.
template <class Answer, class Request>
void Ask(benchmark::State& state, Request request, bool (*isDone)(const Answer&)) {
  Realms& realms = RealmsOf(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    const std::optional<Answer> answer = realms.Ask<Answer>(request);
    if (!answer || !isDone(*answer)) return state.SkipWithError("the request was refused, or found nothing");
  }
}

void SandboxSearchPlayer(benchmark::State& state) {
  Ask<RESULT_SEARCH_USER>(state, REQUEST_SEARCH_USER{.nickName = "Hero2024"},
                          [](const auto& answer) { return !answer.userInfoList.empty(); });
}
// Two characters are too few for the index of parts, so every name is read, and none holds these.
void SandboxSearchShortPart(benchmark::State& state) {
  Ask<RESULT_SEARCH_USER>(state, REQUEST_SEARCH_USER{.nickName = "Qz"},
                          [](const auto& answer) { return answer.userInfoList.empty(); });
}
void SandboxSearchToInvite(benchmark::State& state) {
  Ask<RESULT_GUILD_SEARCH_USER2>(state, REQUEST_GUILD_SEARCH_USER2{.userNickName = "Hero2024"},
                                 [](const auto& answer) { return !answer.guildUserDetailInfoList.empty(); });
}
void SandboxTryTakenName(benchmark::State& state) {
  Ask<RESULT_CHANGE_NICKNAME>(state, REQUEST_CHANGE_NICKNAME{.changeNickname = "hero2024"},
                              [](const auto& answer) { return answer.existNickName != 0; });
}
// Nobody has named the player as recommender.
void SandboxCountRecommendations(benchmark::State& state) {
  Ask<RESULT_RECOMMEND_INFO>(state, REQUEST_RECOMMEND_INFO{},
                             [](const auto& answer) { return answer.recommendCount == 0; });
}
void SandboxOpenArena(benchmark::State& state) {
  Ask<RESULT_ARENA_INFO>(state, REQUEST_ARENA_INFO{}, [](const auto& answer) {
    return answer.arenaUserList.size() == 5 && answer.allUserCount > 0;
  });
}
void SandboxListRanks(benchmark::State& state) {
  Ask<RESULT_ARENA_RANK_LIST>(state, REQUEST_ARENA_RANK_LIST{},
                              [](const auto& answer) { return answer.rankUserList.size() == 100; });
}

// The player's answer to each request is checked for what it asks, and a refusal fails the benchmark.
template <class Answer, class Request>
void AskOfGuilds(benchmark::State& state, Request request, bool (*isDone)(const Answer&)) {
  Realms& realms = RealmsOf(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    std::optional<Answer> answer;
    for (const auto& [connection, frame] :
         realms.dispatcher.Handle(realms.universe.sessions.at(1), request.ToByte(), mondayNoon).deliveries) {
      Nexo::buffer read(frame);
      if (connection == 1 && ProtocolOf(read) == Answer::protocol) answer = read.extract<Answer>();
    }
    if (!answer || !isDone(*answer)) return state.SkipWithError("the request was refused, or found nothing");
  }
}

// Band1234 first, and among 10,000 guilds the ten after it.
void SandboxSearchGuild(benchmark::State& state) {
  AskOfGuilds<RESULT_GUILD_SEARCH>(state, REQUEST_GUILD_SEARCH{.nickName = "band1234"}, [](const auto& answer) {
    return !answer.guildInfoList.empty() && answer.guildInfoList.front().nickname == "Band1234";
  });
}
void SandboxRecommendGuilds(benchmark::State& state) {
  AskOfGuilds<RESULT_GUILD_RECOMMEND>(state, REQUEST_GUILD_RECOMMEND{}, [](const auto& answer) {
    return answer.recommendGuildList.size() == maxSearchResults;
  });
}
// Founding is refused, as the name reads as another guild's: the look-up is what it costs.
void SandboxFoundTakenGuild(benchmark::State& state) {
  AskOfGuilds<RESULT_GUILD_CREATE>(state, REQUEST_GUILD_CREATE{.guildName = "BAND1234"},
                                   [](const auto& answer) { return answer.isSuccess < 0; });
}

// Makes a store of that many accounts, and tells how large it is once it is closed.
void SandboxMakeStore(benchmark::State& state) {
  for (auto _ : state) {
    std::filesystem::path folder;
    {
      Realms realms(static_cast<int>(state.range(0)), "size");
      realms.keepsFolder = true;
      folder = realms.folder;
    }
    state.counters["MB"] = static_cast<double>(std::filesystem::file_size(folder / "sandbox.db")) / 1e6;
    std::filesystem::remove_all(folder);
  }
}

void SandboxSignInNewDevice(benchmark::State& state) {
  Realms& realms = RealmsOf(static_cast<int>(state.range(0)));
  int device = 0;
  int64_t lastUID = 0;
  for (auto _ : state) {
    const auto answer = realms.Ask<RESPONSE_ACCOUNT_LOGIN>(REQUEST_ACCOUNT_LOGIN{
        .ConnetType = ConnectType::DeviceID, .DeviceID = fmt::format("device{}-{}", state.range(0), ++device)});
    // Each is an account of its own.
    if (!answer || answer->clientInfo.uID <= lastUID) return state.SkipWithError("no new account signed in");
    lastUID = answer->clientInfo.uID;
  }
}

}  // namespace

BENCHMARK(SandboxSearchPlayer)->Arg(20'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(SandboxSearchShortPart)->Arg(20'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(SandboxSearchToInvite)->Arg(20'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(SandboxTryTakenName)->Arg(20'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(SandboxCountRecommendations)->Arg(20'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(SandboxOpenArena)->Arg(20'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(SandboxListRanks)->Arg(20'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(SandboxSearchGuild)->Arg(20'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(SandboxRecommendGuilds)->Arg(20'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(SandboxFoundTakenGuild)->Arg(20'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(SandboxMakeStore)->Arg(300)->Arg(100'000)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(SandboxSignInNewDevice)->Arg(20'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
