// What a journey waits for, and what it checks.
#include <fmt/ranges.h>

#include "base/strings.hpp"
#include "engine/scene/world.hpp"
#include "engine/services/device.hpp"
#include "engine/services/preferences.hpp"
#include "net/connection_hub.hpp"
#include "net/connections.hpp"
#include "net/server_message.hpp"
#include "tools/drive/client.hpp"
#include "tools/drive/commands.hpp"
#include "tools/drive/nodes.hpp"

namespace {

void AwaitCondition(Client& client, const std::string& otherwise, const std::function<bool()>& holds,
                    float seconds = 0) {
  client.Await([&] { return holds() ? std::string() : otherwise; }, seconds);
}

template <bool shown>
void AwaitNode(Client& client, const Step& step) {
  const std::string otherwise = fmt::format("\"{}\" is {} shown", step[1], shown ? "not" : "still");
  AwaitCondition(client, otherwise, [&] { return Select(step[1]).empty() != shown; }, step.Number(2));
}

template <bool shown>
void AwaitText(Client& client, const Step& step) {
  const std::string within = step.count() == 2 ? step[1] : "";
  const std::string otherwise = fmt::format("the text \"{}\" is {} shown", step.last(), shown ? "not" : "still");
  AwaitCondition(client, otherwise, [&] { return SelectLabels(within, step.last()).empty() != shown; });
}

// Such as the name of an opponent that the server drew.
void RememberText(Client& client, const Step& step) {
  client.Await([&] {
    const auto nodes = Select(step[1]);
    client.rememberedText = nodes.empty() ? "" : PlainText(*nodes.front());
    return client.rememberedText.empty() ? fmt::format("\"{}\" shows no text", step[1]) : "";
  });
}

void AwaitRememberedText(Client& client, const Step& step) {
  const std::string within = step.count() == 1 ? step[1] : "";
  AwaitCondition(client, fmt::format("the text \"{}\" is not shown", client.rememberedText),
                 [&] { return !SelectLabels(within, client.rememberedText).empty(); });
}

void AwaitScene(Client& client, const Step& step) {
  const auto isLoaded = [&] { return ToLower(World::SceneName()) == ToLower(step[1]); };
  AwaitCondition(client, "the scene is not " + step[1], isLoaded, step.Number(2));
}

void ExpectCount(Client& client, const Step& step) {
  client.Await([&] {
    const auto count = std::ssize(Select(step[1]));
    return count == step.Integer(2) ? "" : fmt::format("{} of \"{}\" are shown", count, step[1]);
  });
}

void ExpectRequest(Client& client, const Step& step) {
  int& unclaimed = client.sentRequests[step.Enum<Definition::Protocol>(1)];
  AwaitCondition(client, step[1] + " was not sent", [&] { return unclaimed > 0; }, step.Number(2));
  --unclaimed;
}

void ExpectNoRequest(Client& client, const Step& step) {
  constexpr float timeToSend = 0.5f;
  client.RunSeconds(timeToSend);
  if (client.sentRequests[step.Enum<Definition::Protocol>(1)] > 0) throw Failure(step[1] + " was sent");
}

void ExpectOpened(Client& client, const Step& step) {
  const auto isWanted = [&](const std::string& address) { return Holds(address, step[1]); };
  AwaitCondition(client, "no such address was opened",
                 [&] { return std::erase_if(client.openedAddresses, isWanted) > 0; });
}

std::string_view NameOf(SocketClient::SocketDestinatiion destination) {
  using enum SocketClient::SocketDestinatiion;
  switch (destination) {
    case HostServer: return "host";
    case GameServer: return "game";
    case publicChatServer: return "chat";
    case GuildChatServer: return "guild chat";
    default: return "unnamed";
  }
}

// Each connection notices a cut in a moment of its own, on its own thread, and its reconnect then runs by game time.
// So after the sandbox has cut them all, game time stands still until every one that was up has heard of its end,
// however many there are and whether or not they come back by themselves, and what follows plays the same each run.
// One whose connect the game has not heard of yet may come up after the cut, and is not waited for. After a cut of the
// game connection alone, as by a lost answer, the game plays on until it notices.
void AwaitOffline(Client& client, const Step&) {
  if (!client.IsRunning()) client.RunFrame();
  if (!client.WasEverythingCut()) {
    AwaitCondition(client, "the client is still connected", [] { return !GameSocket::instance().IsConnected(); });
    return;
  }
  std::vector<std::pair<const SocketClient*, int>> up;
  for (const SocketClient* connection : ServerMessage::instance->connections->Existing()) {
    if (connection->IsConnected()) up.emplace_back(connection, connection->endsHeard);
  }
  client.Hold([&] {
    const auto unaware = std::ranges::find_if(up, [](const auto& was) { return was.first->endsHeard == was.second; });
    if (unaware == up.end()) return std::string();
    return fmt::format("the {} connection has not noticed the cut", NameOf(unaware->first->socketDestinatiion));
  });
}

void ExpectPreference(Client& client, const Step& step) {
  const std::string& key = step[1];
  client.Await([&]() -> std::string {
    if (!Preferences::HasKey(key)) return "there is no preference " + key;
    if (step.count() == 1) return "";
    const float number = Preferences::GetFloat(key, static_cast<float>(Preferences::GetInt(key)));
    const std::string value = Preferences::GetString(key, fmt::format("{:g}", number));
    return value == step[2] ? "" : fmt::format("{} is {}", key, value);
  });
}

}  // namespace

ClientCommands ExpectCommands() {
  using S = const Step&;
  return {
      {"wait NODE [SECONDS]", AwaitNode<true>},
      {"wait-gone NODE [SECONDS]", AwaitNode<false>},
      {"wait-scene NAME [SECONDS]", AwaitScene},
      {"expect-text [NODE] TEXT", AwaitText<true>},
      {"expect-no-text [NODE] TEXT", AwaitText<false>},
      {"expect-count NODE COUNT", ExpectCount},
      {"remember-text NODE", RememberText},
      {"expect-remembered-text [NODE]", AwaitRememberedText},
      {"expect-request PROTOCOL [SECONDS]", ExpectRequest},
      {"expect-no-request PROTOCOL", ExpectNoRequest},
      {"forget-requests", [](Client& client, S) { client.sentRequests.clear(); }},
      {"expect-opened TEXT", ExpectOpened},
      {"expect-preference KEY [VALUE]", ExpectPreference},
      {"expect-no-preference KEY",
       [](Client& client, S step) {
         AwaitCondition(client, step[1] + " is still set", [&] { return !Preferences::HasKey(step[1]); });
       }},
      {"wait-offline", AwaitOffline},
      {"expect-quit", [](Client& client, S) { AwaitCondition(client, "the game goes on", Application::IsQuitting); }},
      {"expect-error TEXT",
       [](Client& client, S step) {
         AwaitCondition(client, "no such error", [&] { return client.Forgive(step[1]); });
       }},
  };
}
