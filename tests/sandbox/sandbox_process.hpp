// The sandbox as a program of its own, started by a test, so that its descriptors, time and memory are its own and
// it can be killed.
#pragma once

#include <fmt/format.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "sandbox/server.hpp"

namespace Sandbox {

class SandboxProcess {
 public:
  // Returns once the sandbox has said `awaited`: by default, once it listens. Another text is looked for in its log
  // too, for a test that stops it before it listens.
  explicit SandboxProcess(const std::filesystem::path& data, rlim_t descriptorLimit = 0,
                          const std::string& awaited = listening) {
    // The one beside the test, unless VYR_SANDBOX names another build's, as for figures from a release build.
    const char* chosen = std::getenv("VYR_SANDBOX");
    const std::filesystem::path program =
        chosen ? std::filesystem::path(chosen)
               : std::filesystem::read_symlink("/proc/self/exe").parent_path() / "vyr-sandbox";
    int output[2];
    if (pipe(output) != 0) throw std::runtime_error("no pipe");
    const std::string address = OwnLoopbackAddress(), folder = data.string();
    pid = fork();
    if (pid == 0) {
      dup2(output[1], STDOUT_FILENO);
      if (awaited != listening) dup2(output[1], STDERR_FILENO);
      close(output[0]);
      // The checker keeps freed memory aside; less of it, so that the growth is the sandbox's own.
      const char* checker = std::getenv("ASAN_OPTIONS");
      setenv("ASAN_OPTIONS", fmt::format("{}:quarantine_size_mb=16", checker ? checker : "").c_str(), 1);
      if (descriptorLimit > 0) {
        const rlimit limit{descriptorLimit, descriptorLimit};
        setrlimit(RLIMIT_NOFILE, &limit);
      }
      execl(program.c_str(), "vyr-sandbox", "--listen", address.c_str(), "--data", folder.c_str(), "--profile",
            "veteran", nullptr);
      _exit(127);
    }
    close(output[1]);
    Await(output[0], awaited);
    close(output[0]);
  }
  SandboxProcess(const SandboxProcess&) = delete;
  ~SandboxProcess() {
    if (pid > 0) Stop(SIGTERM);
  }

  // With SIGKILL, as a crash or a pulled plug would end it: nothing of its own runs after.
  void Stop(int signal) {
    kill(pid, signal);
    waitpid(pid, nullptr, 0);
    pid = 0;
  }

  double CpuSeconds() const {
    std::ifstream stat(fmt::format("/proc/{}/stat", pid));
    std::string field;
    std::vector<std::string> fields;
    while (stat >> field) fields.push_back(field);
    // The name in parentheses has no spaces here; user and system time are the 14th and 15th fields.
    return (std::stod(fields.at(13)) + std::stod(fields.at(14))) / static_cast<double>(sysconf(_SC_CLK_TCK));
  }

  // "VmRSS:" for now, "VmHWM:" for the most so far.
  double ResidentMegabytes(const std::string& field = "VmRSS:") const {
    std::ifstream status(fmt::format("/proc/{}/status", pid));
    for (std::string line; std::getline(status, line);) {
      if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
    }
    return 0;
  }

 private:
  static constexpr char listening[] = "listening";

  void Await(int output, const std::string& awaited) const {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    std::string heard;
    while (heard.find(awaited) == std::string::npos && std::chrono::steady_clock::now() < end) {
      pollfd wanted{.fd = output, .events = POLLIN};
      if (poll(&wanted, 1, 100) <= 0) continue;
      std::array<char, 256> bytes{};
      const ssize_t count = read(output, bytes.data(), bytes.size());
      if (count <= 0) break;
      heard.append(bytes.data(), count);
    }
    if (heard.find(awaited) == std::string::npos) throw std::runtime_error("the sandbox did not start: " + heard);
  }

  pid_t pid = 0;
};

}  // namespace Sandbox
