// Replays inputs of the client fuzzer each alone, then all in one process in their order and in the reverse, and fails
// unless every input starts from the state of a fresh client and ends the same whatever ran before it.
//
//   fuzz_client_order INPUT...         the check
//   fuzz_client_order --ends INPUT...  runs the inputs in their order, and prints the state at each one's end
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/fuzz/signed_in_client.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

using Digest = std::vector<std::string>;

constexpr std::string_view endMark = "-- end of input";

struct KeptInput {
  std::string name;
  std::vector<uint8_t> bytes;
};

std::vector<KeptInput> Read(const std::vector<std::string>& names) {
  std::vector<KeptInput> inputs;
  for (const std::string& name : names) {
    std::ifstream file(name, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + name);
    inputs.push_back({name, {std::istreambuf_iterator<char>(file), {}}});
  }
  return inputs;
}

// The lines that one of the two has and the other lacks, the first few of them; empty when they are the same.
std::string Differences(const Digest& expected, const Digest& actual) {
  if (expected == actual) return {};
  constexpr int shown = 12;
  const auto lacking = [](const Digest& from, const Digest& in) {
    std::multiset<std::string> rest(in.begin(), in.end());
    Digest missing;
    for (const std::string& line : from) {
      if (const auto found = rest.find(line); found != rest.end()) {
        rest.erase(found);
      } else {
        missing.push_back(line);
      }
    }
    return missing;
  };
  std::string text;
  for (const auto& [sign, lines] : {std::pair{"-", lacking(expected, actual)}, {"+", lacking(actual, expected)}}) {
    for (size_t i = 0; i < lines.size() && i < shown; ++i) text += std::string("  ") + sign + " " + lines[i] + "\n";
    if (lines.size() > shown)
      text += "  " + std::string(sign) + " and " + std::to_string(lines.size() - shown) + " more\n";
  }
  return text.empty() ? "  the same lines in another order\n" : text;
}

class Replay {
 public:
  Replay() : client(SignedInClient::Shared()) {
    client.Restore();
    fresh = client.Digest();
  }

  // The state at the input's end, after a check that the client was put back as it was made. Empty when it was not.
  std::optional<Digest> Run(const KeptInput& input) {
    client.Restore();
    if (const std::string difference = Differences(fresh, client.Digest()); !difference.empty()) {
      std::cerr << "before " << input.name << ", the client is not as it was made:\n" << difference;
      return std::nullopt;
    }
    LLVMFuzzerTestOneInput(input.bytes.data(), input.bytes.size());
    return client.Digest();
  }

 private:
  SignedInClient& client;
  Digest fresh;
};

// Each input's end, from a process of its own that runs it from a fresh client.
std::optional<Digest> RunAlone(const KeptInput& input) {
  int pipe[2];
  if (::pipe(pipe) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipe[0]);
  std::string self = "/proc/self/exe", ends = "--ends", name = input.name;
  char* arguments[] = {self.data(), ends.data(), name.data(), nullptr};
  pid_t child = 0;
  const int failed = posix_spawn(&child, self.c_str(), &actions, nullptr, arguments, environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipe[1]);
  if (failed != 0) {
    ::close(pipe[0]);
    return std::nullopt;
  }

  std::string output;
  char chunk[4096];
  for (ssize_t count; (count = ::read(pipe[0], chunk, sizeof chunk)) > 0;) output.append(chunk, count);
  ::close(pipe[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;

  Digest digest;
  for (size_t start = 0, end; (end = output.find('\n', start)) != std::string::npos; start = end + 1) {
    std::string line = output.substr(start, end - start);
    if (line == endMark) break;
    digest.push_back(std::move(line));
  }
  return digest;
}

int PrintEnds(const std::vector<KeptInput>& inputs) {
  Replay replay;
  for (const KeptInput& input : inputs) {
    const std::optional<Digest> end = replay.Run(input);
    if (!end) return 1;
    for (const std::string& line : *end) std::cout << line << '\n';
    std::cout << endMark << '\n';
  }
  return 0;
}

int Check(const std::vector<KeptInput>& inputs) {
  std::map<std::string, Digest> alone;
  for (const KeptInput& input : inputs) {
    std::optional<Digest> end = RunAlone(input);
    if (!end) {
      std::cerr << input.name << " failed when run alone\n";
      return 1;
    }
    alone[input.name] = std::move(*end);
  }

  Replay replay;
  int differences = 0;
  const auto runAll = [&](auto first, auto last, std::string_view order) {
    for (auto input = first; input != last; ++input) {
      const std::optional<Digest> end = replay.Run(*input);
      if (!end) return ++differences, void();
      if (const std::string difference = Differences(alone[input->name], *end); !difference.empty()) {
        std::cerr << input->name << " ends otherwise in " << order << " order than alone:\n" << difference;
        ++differences;
      }
    }
  };
  runAll(inputs.begin(), inputs.end(), "the given");
  runAll(inputs.rbegin(), inputs.rend(), "the reverse");
  std::cout << inputs.size() << " inputs, each alone and in two orders: " << differences << " differences\n";
  return differences == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> names(argv + 1, argv + argc);
  const bool printEnds = !names.empty() && names.front() == "--ends";
  if (printEnds) names.erase(names.begin());
  if (names.empty()) {
    std::cerr << "usage: fuzz_client_order [--ends] INPUT...\n";
    return 2;
  }
  try {
    const std::vector<KeptInput> inputs = Read(names);
    return printEnds ? PrintEnds(inputs) : Check(inputs);
  } catch (const std::exception& failure) {
    std::cerr << failure.what() << "\n";
    return 2;
  }
}
