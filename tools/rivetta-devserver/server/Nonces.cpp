/*
 * Keeps the outstanding nonces in a queue by age, beside a count for each address, and Give and
 * Forget change the two together; Give and Take drop the lapsed ones before anything else.
 */
#include "rivetta-devserver/server/Nonces.h"

#include <algorithm>
#include <utility>

#include "engine/platform/Guid.h"

namespace rivetta::devserver {

Nonces::Nonces(Limits chosen, std::function<Clock::time_point()> clock)
    : limits(chosen), clock(std::move(clock)) {
  // The capacity is raised first because std::clamp needs its upper bound to be no less than its
  // lower one.
  limits.capacity = std::max<std::size_t>(limits.capacity, 1);
  limits.perAddress = std::clamp<std::size_t>(limits.perAddress, 1, limits.capacity);
}

std::optional<std::string> Nonces::Give(const std::string& address) {
  ForgetLapsed();
  const auto held = outstandingByAddress.find(address);
  // An address at its limit loses its own oldest nonce, which the search meets first, so it gets a
  // new one even while the table is full.
  if (held != outstandingByAddress.end() && held->second >= limits.perAddress) {
    Forget(std::ranges::find(outstanding, address, &Given::address));
  } else if (outstanding.size() >= limits.capacity) {
    return std::nullopt;
  }
  ++outstandingByAddress[address];
  return outstanding.emplace_back(Given{NewGuid(), address, clock()}).nonce;
}

bool Nonces::Take(const std::string& nonce) {
  ForgetLapsed();
  const auto given = std::ranges::find(outstanding, nonce, &Given::nonce);
  if (given == outstanding.end()) return false;
  Forget(given);
  return true;
}

void Nonces::ForgetLapsed() {
  const Clock::time_point now = clock();
  while (!outstanding.empty() && now - outstanding.front().at >= limits.lifetime) Forget(outstanding.begin());
}

void Nonces::Forget(std::deque<Given>::iterator given) {
  const auto held = outstandingByAddress.find(given->address);
  // The count goes down before the erase, which ends the entry that `given` points to.
  if (--held->second == 0) outstandingByAddress.erase(held);
  outstanding.erase(given);
}

}  // namespace rivetta::devserver
