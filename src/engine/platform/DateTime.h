// Wall-clock time as save files and the backend know it: ticks of 100 ns since the start of year 1. That far
// back `std::chrono::nanoseconds` overflows, so spans are kept in ticks too.
#pragma once

#include <chrono>
#include <cstdint>

namespace rivetta {

// Coarser chrono durations convert to it: `TimeSpan span = std::chrono::minutes{5}`.
using TimeSpan = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

constexpr double TotalSeconds(TimeSpan span) { return std::chrono::duration<double>{span}.count(); }

// To the nearest millisecond.
constexpr TimeSpan TimeSpanFromSeconds(double seconds) {
  return std::chrono::round<std::chrono::milliseconds>(std::chrono::duration<double>{seconds});
}

// Whether it is local or UTC is for its holder to know.
struct DateTime {
  int64_t ticks = 0;

  static constexpr DateTime UnixEpoch() { return {621'355'968'000'000'000}; }
  // Both read the wall clock of the running `Platform`.
  static DateTime UtcNow();
  static DateTime Now();

  friend constexpr auto operator<=>(DateTime, DateTime) = default;
  friend constexpr DateTime operator+(DateTime time, TimeSpan span) { return {time.ticks + span.count()}; }
  friend constexpr DateTime operator-(DateTime time, TimeSpan span) { return {time.ticks - span.count()}; }
  friend constexpr TimeSpan operator-(DateTime a, DateTime b) { return TimeSpan{a.ticks - b.ticks}; }
};

// The system's clock and time zone; a test derives its own.
class WallClock {
 public:
  virtual ~WallClock() = default;

  virtual DateTime utcNow() const;
  // Local time less UTC.
  virtual TimeSpan utcOffset() const;
  // Since the process started, which was before `main` and before any launcher that replaced itself with the
  // game. Never goes back, whatever is done to the system's clock.
  virtual double secondsSinceStart() const;

 private:
  static std::chrono::steady_clock::time_point ProcessStart();

  std::chrono::steady_clock::time_point start = ProcessStart();
};

}  // namespace rivetta
