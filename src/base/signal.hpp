// Synchronous, typed notifications: how a lower level tells a higher one. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

// Keeps one subscriber connected until it is destroyed.
class [[nodiscard]] Subscription {
 public:
  struct Link {
    bool connected = true;
  };

  Subscription() = default;
  explicit Subscription(std::shared_ptr<Link> link) : link(std::move(link)) {}
  Subscription(Subscription&&) = default;
  Subscription& operator=(Subscription other) noexcept {
    link.swap(other.link);
    return *this;
  }
  ~Subscription() {
    if (link) link->connected = false;
  }

 private:
  std::shared_ptr<Link> link;
};

// What all signals share, whatever their arguments.
class SignalBase {
 public:
  bool HasSubscribers() const { return !Connected().empty(); }

 protected:
  Subscription Add(std::shared_ptr<Subscription::Link> link);
  std::vector<std::shared_ptr<Subscription::Link>> Connected() const;

 private:
  std::vector<std::weak_ptr<Subscription::Link>> links;
};

template <class... Args>
class Signal : public SignalBase {
 public:
  Subscription Connect(std::function<void(Args...)> call) {
    return Add(std::make_shared<Slot>(Slot{{}, std::move(call)}));
  }

  // Calls the subscribers, oldest first. One that joins meanwhile is not called, nor one that has left meanwhile.
  void Raise(Args... args) const {
    for (const auto& link : Connected()) {
      if (link->connected) static_cast<Slot&>(*link).call(args...);
    }
  }

 private:
  struct Slot : Subscription::Link {
    std::function<void(Args...)> call;
  };
};
