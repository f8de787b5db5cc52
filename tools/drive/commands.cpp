/*
 * Finds the command that a step names by going through the tables in order, and holds the step's
 * number of words against the command's usage text.
 */
#include "tools/drive/commands.hpp"

#include <algorithm>

#include "base/strings.hpp"

namespace {

template <class Actor>
const Command<Actor>* Find(const std::vector<std::vector<Command<Actor>>>& tables, const Step& step) {
  for (const auto& table : tables) {
    for (const Command<Actor>& command : table) {
      const auto usage = Words(command.usage);
      if (usage.front() != step.command()) continue;
      // The name counts as a word on both sides. "hold NODE [SECONDS]" has three words, one of
      // them optional, so steps of two or three words pass. With "..." in the last word there is
      // no upper limit.
      const size_t fewest = std::ranges::count_if(usage, [](std::string_view word) { return !word.starts_with('['); });
      const bool isOpen = usage.back().find("...") != std::string_view::npos;
      if (step.words.size() >= fewest && (isOpen || step.words.size() <= usage.size())) return &command;
      throw Failure("usage: " + std::string(command.usage));
    }
  }
  return nullptr;
}

}  // namespace

const Command<Client>* FindClientCommand(const Step& step) {
  static const std::vector<ClientCommands> tables{GameCommands(),    InputCommands(),  ExpectCommands(),
                                                  HoldingCommands(), MonkeyCommands(), CampaignCommands()};
  return Find(tables, step);
}

const Command<Journey>* FindJourneyCommand(const Step& step) {
  static const std::vector<JourneyCommands> tables{SandboxCommands(), GiftCommands(), LinkCommands()};
  return Find(tables, step);
}
