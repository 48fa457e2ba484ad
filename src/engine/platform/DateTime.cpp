/*
 * Reads the time through the running `Platform`'s clock, so replacing that clock changes both
 * `UtcNow` and `Now`. `WallClock` takes the date from the system clock, which can be set, but
 * measures elapsed time on the steady one, from a start moved back by the age of the process.
 */
#include "engine/platform/DateTime.h"

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "engine/platform/Platform.h"

namespace rivetta {
namespace {

// How long ago the system started this process, or zero when it does not say.
std::chrono::nanoseconds ProcessAge() {
  std::ifstream file{"/proc/self/stat"};
  const std::string stat{std::istreambuf_iterator<char>{file}, {}};
  // The program's name comes second, in brackets, and may hold anything; the start is the 20th field after
  // it.
  const std::size_t nameEnd = stat.rfind(')');
  // Also the way out when the file could not be read. Going on would wrap `nameEnd + 1` to 0 and
  // count fields from the wrong place.
  if (nameEnd == std::string::npos) return {};
  std::istringstream fields{stat.substr(nameEnd + 1)};
  std::string field;
  for (int i = 0; i < 19; ++i) fields >> field;
  long long startTicks = 0;
  timespec now{};
  const long ticksPerSecond = sysconf(_SC_CLK_TCK);
  if (!(fields >> startTicks) || ticksPerSecond <= 0 || clock_gettime(CLOCK_BOOTTIME, &now) != 0) return {};
  const auto sinceBoot = std::chrono::seconds{now.tv_sec} + std::chrono::nanoseconds{now.tv_nsec};
  // Multiplying first keeps the fraction: 250 ticks at 100 a second are 2.5 seconds, not 2.
  const auto startedAfterBoot = std::chrono::nanoseconds{startTicks * 1'000'000'000 / ticksPerSecond};
  return std::max(sinceBoot - startedAfterBoot, std::chrono::nanoseconds{});
}

}  // namespace

DateTime DateTime::UtcNow() { return Platform::current().clock().utcNow(); }

DateTime DateTime::Now() { return UtcNow() + Platform::current().clock().utcOffset(); }

DateTime WallClock::utcNow() const {
  return DateTime::UnixEpoch() +
         std::chrono::duration_cast<TimeSpan>(std::chrono::system_clock::now().time_since_epoch());
}

TimeSpan WallClock::utcOffset() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // The offset in force at this moment, summer time included; zero when the conversion fails.
  return std::chrono::seconds{localtime_r(&now, &local) ? local.tm_gmtoff : 0};
}

std::chrono::steady_clock::time_point WallClock::ProcessStart() {
  // Worked out once, so every `WallClock` counts from the same instant.
  static const std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now() - ProcessAge();
  return start;
}

double WallClock::secondsSinceStart() const {
  return std::chrono::duration<double>{std::chrono::steady_clock::now() - start}.count();
}

}  // namespace rivetta
