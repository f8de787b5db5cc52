// Each run of a client is a process of its own, so that a restart forgets all that a real one would. It is this same
// program again, which takes one step at a time from the driver.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "tools/drive/script.hpp"

struct ClientOptions;

class ClientProcess {
 public:
  explicit ClientProcess(const ClientOptions& options);
  ClientProcess(const ClientProcess&) = delete;
  ~ClientProcess();

  // Waits for the step's end. Throws `Failure`.
  void Run(const Step& step);
  // Ends the game. False when it crashed, or logged an error that nobody expected.
  bool Finish();

  // The other side, which runs until the driver hangs up. Returns the exit code.
  static int Serve(const ClientOptions& options);

 private:
  pid_t process = 0;
  int channel = -1;
};
