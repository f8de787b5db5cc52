// Running the game, setting up its device, and looking at it.
#include "base/strings.hpp"
#include "engine/platform/window_focus.hpp"
#include "engine/services/device.hpp"
#include "engine/services/preferences.hpp"
#include "engine/services/services.hpp"
#include "engine/services/settings.hpp"
#include "tools/drive/client.hpp"
#include "tools/drive/commands.hpp"
#include "tools/drive/nodes.hpp"

namespace {

void SetPreference(Client& client, const Step& step) {
  // A preference can be set ahead of "start", when no game has opened the services yet.
  if (!client.IsRunning()) Services::Open(client.options.home);
  // The spelling picks the type, and the order matters because a whole number would also read as a
  // float: "3" is stored as an integer, "0.5" as a float, and "on" as a string.
  if (const auto integer = ParseNumber<int>(step[2])) {
    Preferences::SetInt(step[1], *integer);
  } else if (const auto number = ParseNumber<float>(step[2])) {
    Preferences::SetFloat(step[1], *number);
  } else {
    Preferences::SetString(step[1], step[2]);
  }
  Preferences::Save();
}

void PrintTree(Client& client, const Step& step) {
  if (!client.IsRunning()) throw Failure("the game is not running");
  for (const Ref<Node>& node : Select(step.count() == 1 ? step[1] : "")) fmt::print(stderr, "{}", DescribeTree(*node));
}

}  // namespace

ClientCommands GameCommands() {
  using S = const Step&;
  // The functions read step[1], step[2] and so on without a check of their own, because the lookup
  // has already compared the step with the usage text. Change a usage and its function together.
  return {
      {"start", [](Client& client, S) { client.Start(); }},
      {"run SECONDS", [](Client& client, S step) { client.RunSeconds(step.Number(1)); }},
      {"patience SECONDS", [](Client& client, S step) { client.patience = step.Number(1); }},
      {"preference KEY VALUE", SetPreference},
      {"setting KEY VALUE", [](Client&, S step) { Settings::Override(step[1], step[2]); }},
      {"network on|off", [](Client&, S step) { Device::OverrideNetworkReachable(step.Switch(1)); }},
      {"focus on|off",
       [](Client& client, S step) {
         // The frame lets the game meet the new focus before the step counts as done.
         WindowFocus::Change(step.Switch(1));
         client.RunFrame();
       }},
      {"close-window",
       [](Client& client, S) {
         Application::RequestClose();
         client.RunFrame();
       }},
      {"shot NAME", [](Client& client, S step) { client.TakePicture(step[1]); }},
      {"tree [NODE]", PrintTree},
  };
}
