// The nonces that the backend gives out. Each is good for one request, and only for a while: it lapses after
// its lifetime, or once so many newer ones given to the same client address are outstanding, so that asking
// for nonces without using them costs the server nothing lasting, and pushes out no other client's. While the
// whole table is full, no new one is given until some are used or lapse.
#pragma once

#include <chrono>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace rivetta::devserver {

class Nonces {
 public:
  using Clock = std::chrono::steady_clock;

  struct Limits {
    Clock::duration lifetime;
    std::size_t capacity;
    std::size_t perAddress;
  };

  Nonces(Limits limits, std::function<Clock::time_point()> clock);

  // Nothing while the table is full.
  std::optional<std::string> Give(const std::string& address);
  // True once for each nonce that has been given and has not lapsed.
  bool Take(const std::string& nonce);

 private:
  struct Given {
    std::string nonce;
    std::string address;
    Clock::time_point at;
  };

  void ForgetLapsed();
  void Forget(std::deque<Given>::iterator given);

  Limits limits;
  std::function<Clock::time_point()> clock;
  std::deque<Given> outstanding;  // the oldest first
  std::map<std::string, std::size_t> outstandingByAddress;
};

}  // namespace rivetta::devserver
