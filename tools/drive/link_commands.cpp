// Playing in real time, through a link that is as slow, late or broken as the journey wants.
#include "tools/drive/commands.hpp"
#include "tools/drive/journey.hpp"

namespace {

using namespace std::chrono_literals;

// `link cut` alone gives no port, which Link::Cut takes as every connection, while `link cut chat`
// gives only the chat server's. An unknown name throws, so that a misspelt server doesn't cut them
// all.
std::optional<uint16_t> PortOf(const Step& step) {
  using Sandbox::Service;
  if (step.count() < 2) return std::nullopt;
  static const std::map<std::string, uint16_t> ports{{"host", static_cast<uint16_t>(Service::Host)},
                                                     {"game", static_cast<uint16_t>(Service::Game)},
                                                     {"chat", static_cast<uint16_t>(Service::Chat)},
                                                     {"content", Sandbox::contentPort}};
  const auto known = ports.find(step[2]);
  if (known == ports.end()) throw Failure("a link cuts host, game, chat or content");
  return known->second;
}

// For latency and rate, whose value is the second word after `link`. It must be there before it is
// read, hence the count first. Zero passes: it means no delay, or an uncapped rate.
int NotNegative(const Step& step) {
  if (step.count() < 2) throw Failure(fmt::format("link {} takes a number", step[1]));
  const int value = step.Integer(2);
  if (value < 0) throw Failure(fmt::format("link {} takes no negative number", step[1]));
  return value;
}

// The link is fetched before the words are looked at, so outside real time every form of the
// command fails with that Failure, even a misspelt one.
void ChangeLink(Journey& journey, const Step& step) {
  Link& link = journey.link();
  const std::string& what = step[1];
  if (what == "latency") return link.SetLatency(std::chrono::milliseconds(NotNegative(step)));
  if (what == "rate") return link.SetRate(NotNegative(step));
  if (what == "stall") {
    // The default of -1 sends a missing number into the same failure as a negative one.
    const float seconds = step.Number(2, -1);
    if (seconds < 0) throw Failure("link stall takes a number of seconds");
    // Fractions survive the conversion: 0.25 stalls for 250 milliseconds.
    return link.Stall(std::chrono::duration_cast<Link::Duration>(std::chrono::duration<float>(seconds)));
  }
  if (what == "cut") return link.Cut(PortOf(step));
  // With a further word, as in `link sound 5`, this falls through to the usage.
  if (what == "sound" && step.count() == 1) return link.MakeSound();
  throw Failure("usage: link latency MILLISECONDS | rate BYTES_PER_SECOND | stall SECONDS | cut [SERVER] | sound");
}

}  // namespace

JourneyCommands LinkCommands() {
  return {
      {"real-time", [](Journey& journey, const Step&) { journey.PlayInRealTime(); }},
      {"link latency|rate|stall|cut|sound [VALUE]", ChangeLink},
  };
}
