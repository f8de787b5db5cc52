/*
 * Resolves a host name to one address, on a detached thread or through a replaceable source. An
 * exception leaving that thread would end the process, so LookUp turns failures into text, and
 * `done` must not throw. The source has no lock: set it on the thread that begins look-ups.
 */
#include "net/transport/resolver.hpp"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <ranges>
#include <thread>
#include <vector>

namespace {

namespace ip = boost::asio::ip;

HostLookup LookUp(const std::string& hostname) {
  try {
    boost::asio::io_context context;
    std::vector<std::string> addresses;
    // The empty service leaves the port 0, since only the address is kept.
    for (const auto& entry : ip::tcp::resolver(context).resolve(hostname, "", ip::resolver_base::address_configured)) {
      addresses.push_back(entry.endpoint().address().to_string());
    }
    if (addresses.empty()) return {.failure = "no address"};
    return {.address = ChooseAddress(addresses)};
  } catch (const std::exception& failure) {
    return {.failure = failure.what()};
  }
}

std::function<HostLookup(const std::string&)> lookupSource;

}  // namespace

bool IsLiteralAddress(const std::string& text) {
  boost::system::error_code error;
  ip::make_address(text, error);
  return !error;
}

std::optional<std::string> ChooseAddress(std::span<const std::string> serverIpAddresses) {
  if (serverIpAddresses.empty()) return std::nullopt;
  // From the back, IPv6 first: {v6 A, v4 B, v6 C, v4 D} gives C. make_address throws on text that
  // is no literal address.
  for (const std::string& address : std::views::reverse(serverIpAddresses)) {
    if (ip::make_address(address).is_v6()) return address;
  }
  return serverIpAddresses.back();
}

void SetHostLookupSource(std::function<HostLookup(const std::string& hostname)> source) {
  lookupSource = std::move(source);
}

void BeginHostLookup(std::string hostname, std::function<void(HostLookup)> done) {
  if (lookupSource) return done(lookupSource(hostname));
  std::thread([hostname = std::move(hostname), done = std::move(done)] { done(LookUp(hostname)); }).detach();
}
