// Runs against the sandbox as its own program. The tests run them short; at their full length they give the figures
// in docs/sandbox.md, against a release build of the sandbox:
//   VYR_LONG_RUNS=1 VYR_SANDBOX=build/release/bin/vyr-sandbox build/check/bin/test_sandbox --gtest_filter='Endurance.*'
// Each prints what it measured.
#include <sqlite3.h>
#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <random>
#include <thread>

#include "tests/sandbox/sandbox_process.hpp"
#include "tests/sandbox/sandbox_test.hpp"
#include "tests/support/scratch_folder.hpp"
#include "wire/messages/chat.hpp"
#include "wire/messages/shops.hpp"

namespace Sandbox {
namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsBetween(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

TEST(Endurance, ChatReachesAHundredMembersAtOneAddress) {
  constexpr int members = 100;
  const int linesEach = LengthOf(3, 20);
  constexpr char address[] = "127.0.0.3";
  const ScratchFolder data;
  const SandboxProcess sandbox(data.path);
  std::vector<std::unique_ptr<TestClient>> games, chats;
  std::vector<std::string> names;
  for (int member = 0; member < members; ++member) {
    games.push_back(std::make_unique<TestClient>(Service::Game, address));
    names.push_back(games.back()->SignIn(fmt::format("member{}", member)).clientInfo.nickName);
    chats.push_back(std::make_unique<TestClient>(Service::Chat, address));
    chats.back()->Ask<RESULT_CHATTING_ROOM_ENTER>(REQUEST_CHATTING_ROOM_ENTER{.RoomNumber = 5});
  }

  const int lines = members * linesEach;
  std::vector<Clock::time_point> sentAt(lines);
  std::vector<std::vector<double>> latencies(members);
  std::vector<std::jthread> listeners;
  listeners.reserve(members);
  for (int member = 0; member < members; ++member) {
    listeners.emplace_back([&, member] {
      for (int heard = 0; heard < lines - linesEach; ++heard) {
        const std::string text = chats[member]->Receive<SEND_NEW_CHATTING_MSG>().sendMsg;
        const int line = std::stoi(text.substr(text.rfind(' ') + 1));
        latencies[member].push_back(MillisecondsBetween(sentAt.at(line), Clock::now()));
      }
    });
  }
  const auto start = Clock::now();
  for (int line = 0; line < lines; ++line) {
    const int member = line % members;
    sentAt[line] = Clock::now();
    chats[member]->Send(SEND_NEW_CHATTING_MSG{.sendMsg = fmt::format("[{}] : line {}", names[member], line)});
  }
  listeners.clear();
  const double total = MillisecondsBetween(start, Clock::now());

  std::vector<double> all;
  for (const auto& heard : latencies) all.insert(all.end(), heard.begin(), heard.end());
  ASSERT_EQ(std::ssize(all), members * (lines - linesEach));
  std::ranges::sort(all);
  std::printf(
      "%d lines to %d members at one address: all heard in %.2f s; a line took %.0f ms at the median, %.0f ms "
      "at most\n",
      lines, members, total / 1000, all[all.size() / 2], all.back());
}

// Whether the database file passes SQLite's own check.
std::string IntegrityOf(const std::filesystem::path& database) {
  sqlite3* opened = nullptr;
  if (sqlite3_open_v2(database.c_str(), &opened, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) return "cannot open";
  std::string verdict;
  sqlite3_exec(
      opened, "PRAGMA integrity_check",
      [](void* into, int, char** values, char**) {
        *static_cast<std::string*>(into) += values[0] ? values[0] : "";
        return 0;
      },
      &verdict, nullptr);
  sqlite3_close(opened);
  return verdict;
}

REQUEST_BUY_CASH Purchase(int buyer, int64_t number) {
  const std::string transaction = fmt::format("{}-{}", buyer, number);
  return {.productTxID = transaction, .productReceipt = "test-store/crystal500/" + transaction};
}

TEST(Endurance, KillNineLosesNoAcknowledgedPurchase) {
  const int rounds = LengthOf(3, 12);
  constexpr int buyers = 8;
  const ScratchFolder data;
  std::mt19937 random(7);
  std::array<int64_t, buyers> acknowledged{}, attempted{}, checked{};
  std::atomic<int64_t> signIns = 0;
  int64_t total = 0;

  for (int round = 0; round <= rounds; ++round) {
    SandboxProcess sandbox(data.path);
    // Each purchase acknowledged before the kill is there: its receipt is spent. The one in flight is either spent, or
    // goes through now, as a client's retry would.
    for (int buyer = 0; buyer < buyers; ++buyer) {
      TestClient client;
      client.SignIn(fmt::format("buyer{}", buyer));
      for (int64_t number = checked[buyer] + 1; number <= attempted[buyer]; ++number) {
        const ErrorCode verdict = client.Ask<RESULT_BUY_CASH>(Purchase(buyer, number)).errorCode;
        if (number <= acknowledged[buyer]) {
          EXPECT_EQ(verdict, ErrorCode::CASH_RECEIPT_IS_ALREADY_USED) << "round " << round << ", purchase " << number;
        }
      }
      acknowledged[buyer] = checked[buyer] = attempted[buyer];
    }
    total = 0;
    for (const int64_t bought : acknowledged) total += bought;
    if (round == rounds) break;

    std::vector<std::jthread> threads;
    threads.reserve(buyers);
    for (int buyer = 0; buyer < buyers; ++buyer) {
      threads.emplace_back([&, buyer](const std::stop_token& stop) {
        try {
          TestClient client;
          client.SignIn(fmt::format("buyer{}", buyer));
          while (!stop.stop_requested()) {
            // Sign-ins of new accounts between purchases, which write too.
            TestClient(Service::Game).SignIn(fmt::format("newcomer{}", signIns++));
            client.Send(Purchase(buyer, ++attempted[buyer]));
            client.Receive<RESULT_BUY_CASH>();
            ++acknowledged[buyer];
          }
        } catch (const std::exception&) {
          return;  // the sandbox was killed
        }
      });
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution(500, 3000)(random)));
    sandbox.Stop(SIGKILL);
    for (auto& thread : threads) thread.request_stop();
    threads.clear();
    EXPECT_EQ(IntegrityOf(data.path / "sandbox.db"), "ok") << "round " << round;
  }
  std::printf("kill -9 %d times in the middle of %lld sign-ins and purchases: %lld acknowledged purchases, all there\n",
              rounds, static_cast<long long>(signIns.load()), static_cast<long long>(total));
}

// A kill while a store of larger pages is rewritten in the smaller ones leaves it whole, as it was or as it was to be,
// and the next start finishes the work.
TEST(Endurance, AKillDuringTheStoresRewriteLosesNothing) {
  const ScratchFolder data;
  int64_t keeper = 0;
  {
    const SandboxProcess sandbox(data.path);
    keeper = TestClient().SignIn("keeper").clientInfo.uID;
  }
  const std::filesystem::path store = data.path / "sandbox.db";
  const auto execute = [&](const std::string& sql) { return AskStore(store, sql); };
  // Pages of 4 kB, as every store had, with enough beside the accounts that the rewrite takes a while.
  execute(
      "PRAGMA journal_mode = DELETE; PRAGMA page_size = 4096; VACUUM; CREATE TABLE ballast (bytes BLOB);"
      "WITH RECURSIVE counted (n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM counted WHERE n < 20000)"
      " INSERT INTO ballast SELECT randomblob(2000) FROM counted; PRAGMA journal_mode = WAL");
  ASSERT_EQ(execute("PRAGMA page_size"), "4096");

  SandboxProcess(data.path, 0, "rewriting").Stop(SIGKILL);
  // Checked as the next start opens it, which rolls back what the kill left in the journal: a reader alone cannot.
  EXPECT_EQ(execute("PRAGMA integrity_check"), "ok");
  EXPECT_EQ(execute("SELECT count(*) FROM ballast"), "20000");
  std::printf("killed as it rewrote the store: its pages of %s bytes\n", execute("PRAGMA page_size").c_str());
  {
    const SandboxProcess sandbox(data.path);
    EXPECT_EQ(TestClient().SignIn("keeper").clientInfo.uID, keeper);
  }
  EXPECT_EQ(IntegrityOf(store), "ok");
  EXPECT_NE(execute("PRAGMA page_size"), "4096");
}

}  // namespace
}  // namespace Sandbox
