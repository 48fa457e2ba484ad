// The nonces that the backend gives out. Each is good for one request, and only for a while: it lapses after
// its lifetime, or once so many newer ones are outstanding, so that asking for nonces without using them
// costs the server nothing lasting.
#pragma once

#include <chrono>
#include <cstddef>
#include <deque>
#include <functional>
#include <string>

namespace rivetta::devserver {

class Nonces {
 public:
  using Clock = std::chrono::steady_clock;

  Nonces(Clock::duration lifetime, std::size_t capacity, std::function<Clock::time_point()> clock);

  std::string Give();
  // True once for each nonce that has been given and has not lapsed.
  bool Take(const std::string& nonce);

 private:
  struct Given {
    std::string nonce;
    Clock::time_point at;
  };

  void ForgetLapsed();

  Clock::duration lifetime;
  std::size_t capacity;
  std::function<Clock::time_point()> clock;
  std::deque<Given> outstanding;  // the oldest first
};

}  // namespace rivetta::devserver
