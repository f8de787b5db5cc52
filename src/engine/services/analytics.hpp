// The analytics client. The game ships without one, so nothing about the player leaves the machine.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

class Analytics {
 public:
  struct EventHit {
    std::string category;
    std::string action;
    std::string label;
    int64_t value = 0;
  };
  struct TransactionHit {
    std::string transactionId;
    std::string affiliation;
    double revenue = 0;
    double shipping = 0;
    double tax = 0;
    std::string currency;
  };
  struct ItemHit {
    std::string transactionId;
    std::string name;
    double price = 0;
    int quantity = 0;
    std::string code;
    std::string category;
    std::string currency;
  };

  // Absent unless a deployment installs one.
  static inline std::unique_ptr<Analytics> client;

  virtual ~Analytics() = default;
  virtual void Send(const EventHit& hit) = 0;
  virtual void Send(const TransactionHit& hit) = 0;
  virtual void Send(const ItemHit& hit) = 0;
};
