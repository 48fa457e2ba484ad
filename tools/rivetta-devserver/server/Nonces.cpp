#include "rivetta-devserver/server/Nonces.h"

#include <algorithm>
#include <utility>

#include "engine/platform/Guid.h"

namespace rivetta::devserver {

Nonces::Nonces(Clock::duration lifetime, std::size_t capacity, std::function<Clock::time_point()> clock)
    : lifetime(lifetime), capacity(std::max<std::size_t>(capacity, 1)), clock(std::move(clock)) {}

std::string Nonces::Give() {
  ForgetLapsed();
  if (outstanding.size() >= capacity) outstanding.pop_front();
  return outstanding.emplace_back(Given{NewGuid(), clock()}).nonce;
}

bool Nonces::Take(const std::string& nonce) {
  ForgetLapsed();
  const auto given = std::ranges::find(outstanding, nonce, &Given::nonce);
  if (given == outstanding.end()) return false;
  outstanding.erase(given);
  return true;
}

void Nonces::ForgetLapsed() {
  const Clock::time_point now = clock();
  while (!outstanding.empty() && now - outstanding.front().at >= lifetime) outstanding.pop_front();
}

}  // namespace rivetta::devserver
