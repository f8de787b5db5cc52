// Reading and writing the largest message, the answer to a sign-in.
#include <benchmark/benchmark.h>

#include "wire/messages/session.hpp"

namespace {

using namespace MsgStruct;

constexpr int kMostItems = 16'000;
constexpr int kRoom = 2'000'000;

// The uids run from 1 to count without a repeat, so Item ends with exactly count entries, which
// the benchmarks' size checks rely on.
RESPONSE_ACCOUNT_LOGIN AnswerWithItems(int64_t count) {
  RESPONSE_ACCOUNT_LOGIN answer;
  answer.clientInfo.nickName = "Benchmark";
  for (int64_t uid = 1; uid <= count; ++uid) {
    // The assignment replaces the whole entry, so the uid has to be set after it, through the
    // reference to the stored item.
    ItemInfo& item = answer.Item[uid] = ItemInfo(28001, 1);
    item.uID = uid;
  }
  return answer;
}

void ReadSignInAnswer(benchmark::State& state) {
  Nexo::buffer frame(kRoom);
  frame.append(AnswerWithItems(state.range(0)));
  for (auto _ : state) {
    // get_front leaves the frame as it was, so one frame serves every iteration.
    const auto read = frame.get_front<RESPONSE_ACCOUNT_LOGIN>();
    if (std::ssize(read.Item) != state.range(0)) return state.SkipWithError("the answer read short");
    benchmark::DoNotOptimize(read);
  }
  state.SetBytesProcessed(state.iterations() * frame.len());
  state.SetComplexityN(state.range(0));
}

void WriteSignInAnswer(benchmark::State& state) {
  const auto answer = AnswerWithItems(state.range(0));
  const auto written = answer.ToByte();
  if (std::ssize(written.get_front<RESPONSE_ACCOUNT_LOGIN>().Item) != state.range(0)) {
    return state.SkipWithError("the answer was written short");
  }
  for (auto _ : state) benchmark::DoNotOptimize(answer.ToByte());
  // Writing the same answer again must give the same length, or the iterations did not do equal
  // work.
  if (answer.ToByte().len() != written.len()) state.SkipWithError("the answer was written otherwise");
}

}  // namespace

// Each size is four times the last, so linear reading should take about four times as long at each
// step.
BENCHMARK(ReadSignInAnswer)
    ->Arg(250)
    ->Arg(1000)
    ->Arg(4000)
    ->Arg(kMostItems)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(WriteSignInAnswer)->Arg(1000)->Unit(benchmark::kMicrosecond);
