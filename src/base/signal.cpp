/*
 * Holds subscribers by weak links: adding one first drops links that have expired, and `Connected`
 * hands out locked copies, so a callback may change the list meanwhile.
 */
#include "base/signal.hpp"

Subscription SignalBase::Add(std::shared_ptr<Subscription::Link> link) {
  std::erase_if(links, [](const auto& old) { return old.expired(); });
  links.push_back(link);
  return Subscription(std::move(link));
}

std::vector<std::shared_ptr<Subscription::Link>> SignalBase::Connected() const {
  std::vector<std::shared_ptr<Subscription::Link>> connected;
  for (const auto& weak : links) {
    if (auto link = weak.lock(); link && link->connected) connected.push_back(std::move(link));
  }
  return connected;
}
