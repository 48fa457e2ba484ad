#include "engine/platform/DateTime.h"

#include <ctime>

#include "engine/platform/Platform.h"

namespace rivetta {

DateTime DateTime::UtcNow() { return Platform::current().clock().utcNow(); }

DateTime DateTime::Now() { return UtcNow() + Platform::current().clock().utcOffset(); }

DateTime WallClock::utcNow() const {
  return DateTime::UnixEpoch() +
         std::chrono::duration_cast<TimeSpan>(std::chrono::system_clock::now().time_since_epoch());
}

TimeSpan WallClock::utcOffset() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  return std::chrono::seconds{localtime_r(&now, &local) ? local.tm_gmtoff : 0};
}

double WallClock::secondsSinceStart() const {
  return std::chrono::duration<double>{std::chrono::steady_clock::now() - start}.count();
}

}  // namespace rivetta
