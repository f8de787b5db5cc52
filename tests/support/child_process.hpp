// Runs a part of a test in a process of its own, where it may take another user's rights or a smaller disk.
#pragma once

#include <grp.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <exception>
#include <functional>

struct ChildLimits {
  bool asAnotherUser = false;  // root's rights pass every file mode, so root runs it as "nobody"
  long largestFile = -1;       // in bytes: past it, writes fail as on a full disk
};

inline constexpr uid_t nobody = 65534;

// The body's answer, or -1 when it threw or the process could not be made as asked.
inline int RunInChild(const ChildLimits& limits, const std::function<int()>& body) {
  const pid_t child = fork();
  if (child < 0) return -1;
  if (child == 0) {
    if (limits.asAnotherUser && geteuid() == 0 &&
        (setgroups(0, nullptr) != 0 || setgid(nobody) != 0 || setuid(nobody) != 0)) {
      _exit(255);
    }
    if (limits.largestFile >= 0) {
      std::signal(SIGXFSZ, SIG_IGN);
      const rlimit cap{static_cast<rlim_t>(limits.largestFile), static_cast<rlim_t>(limits.largestFile)};
      if (setrlimit(RLIMIT_FSIZE, &cap) != 0) _exit(255);
    }
    int answer = 255;
    try {
      answer = body();
    } catch (...) {
      answer = 255;  // what the parent reads as a child that could not finish
    }
    _exit(answer);
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) == 255) return -1;
  return WEXITSTATUS(status);
}
