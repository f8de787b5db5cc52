/*
 * Runs each client as a child process of the driver and hands it steps over a socket pair. The
 * constructor starts this program again with the options as arguments, Run sends one step and
 * blocks for its one answer, and Serve is the loop at the other end. When the driver closes its
 * socket, that loop ends, and the exit code tells Finish how the client fared.
 */
#include "tools/drive/client_process.hpp"

#include <fmt/ranges.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "base/strings.hpp"
#include "tools/drive/client.hpp"
#include "tools/drive/commands.hpp"

// A message is one packet: the place and words of a step, or the answer to it.
namespace {

constexpr char separator = '\0';
constexpr std::string_view success = "ok";
constexpr size_t longestMessage = size_t{64} * 1024;

void Send(int channel, std::string_view message) {
  send(channel, message.data(), std::min(message.size(), longestMessage), MSG_NOSIGNAL);
}

// Empty when the other side is gone.
std::string Receive(int channel) {
  std::string message(longestMessage, '\0');
  // A hang-up gives 0 and an error gives -1; both leave the text empty.
  message.resize(std::max<ssize_t>(TEMP_FAILURE_RETRY(recv(channel, message.data(), message.size(), 0)), 0));
  return message;
}

pid_t Spawn(std::vector<std::string> words, int input) {
  std::vector<char*> arguments;
  arguments.reserve(words.size() + 1);
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Has to come before the closing below, which would take `input` with it. The copy on standard
  // input stays open in the new program, although the pair itself is marked close-on-exec.
  posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
  // The sandbox's ports must close when it stops, so the client inherits none.
  posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
  pid_t process = 0;
  const int failure = posix_spawn(&process, arguments.front(), &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failure) throw std::system_error(failure, std::generic_category(), "cannot start a client");
  return process;
}

}  // namespace

ClientProcess::ClientProcess(const ClientOptions& options) {
  int ends[2];
  if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends) != 0) throw Failure("cannot reach a client");
  channel = ends[0];
  std::vector<std::string> words{std::filesystem::read_symlink("/proc/self/exe"), "--client-of", options.server};
  words.insert(words.end(), {"--home", options.home, "--seed", std::to_string(options.seed)});
  if (!options.shots.empty()) words.insert(words.end(), {"--shots", options.shots, "--size", options.size});
  if (options.realTime) words.emplace_back("--real-time");
  if (options.verbose) words.emplace_back("--verbose");
  process = Spawn(std::move(words), ends[1]);
  // The client now holds the one copy left of its end, so its death reaches Receive as an empty
  // answer. With this copy open, the driver would wait forever.
  close(ends[1]);
}

ClientProcess::~ClientProcess() { Finish(); }

void ClientProcess::Run(const Step& step) {
  Send(channel, step.place + separator + fmt::to_string(fmt::join(step.words, std::string_view(&separator, 1))));
  const std::string answer = Receive(channel);
  if (answer != success) throw Failure(answer.empty() ? "the client crashed" : answer);
}

bool ClientProcess::Finish() {
  // A second call, as from the destructor after an explicit Finish, has nothing left to wait for.
  if (process == 0) return true;
  // Hanging up comes first: an idle client sits in Receive until then, and waitpid would not
  // return.
  close(channel);
  int status = 0;
  TEMP_FAILURE_RETRY(waitpid(process, &status, 0));
  process = 0;
  return WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
}

int ClientProcess::Serve(const ClientOptions& options) {
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  Client client(options);
  for (std::string message; !(message = Receive(STDIN_FILENO)).empty();) {
    const auto parts = Split(message, separator);
    const Step step{.place = std::string(parts.front()), .words = {parts.begin() + 1, parts.end()}};
    try {
      client.place = step.place;
      // Not null here, since the driver sends a step only after finding it in these same tables.
      FindClientCommand(step)->run(client, step);
      Send(STDIN_FILENO, success);
    } catch (const std::exception& failure) {
      client.ShowFailure();
      Send(STDIN_FILENO, failure.what());
    }
  }
  return client.Finish() ? EXIT_SUCCESS : EXIT_FAILURE;
}
