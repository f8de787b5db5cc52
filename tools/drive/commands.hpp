// The tables of commands. To add one, add a row to its table and to docs/journeys.md.
#pragma once

#include <string_view>
#include <vector>

#include "tools/drive/script.hpp"

class Client;
class Journey;

template <class Actor>
struct Command {
  // Its name and arguments, such as "hold NODE [SECONDS]" or "expect-fetched [NAME...]". Steps are checked against it.
  std::string_view usage;
  void (*run)(Actor& actor, const Step& step);
};

// These run in the process of a player's client...
using ClientCommands = std::vector<Command<Client>>;
ClientCommands GameCommands();
ClientCommands InputCommands();
ClientCommands ExpectCommands();
ClientCommands HoldingCommands();
ClientCommands MonkeyCommands();
ClientCommands CampaignCommands();

// ...and these in the driver's own, beside the sandbox.
using JourneyCommands = std::vector<Command<Journey>>;
JourneyCommands SandboxCommands();
JourneyCommands GiftCommands();
JourneyCommands LinkCommands();

// Null when the step is for the other kind of actor. Throws `Failure` for too few or too many arguments.
const Command<Client>* FindClientCommand(const Step& step);
const Command<Journey>* FindJourneyCommand(const Step& step);
