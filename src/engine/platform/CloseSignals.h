// SIGTERM, SIGINT and SIGHUP ask the game to close, as closing its window does, but with no question: there
// is nobody to answer it. While one of these lives, such a signal is only noted, and the game closes at the
// next frame, with every save written; the handlers that were there before come back when it goes. A signal
// that the game was started to ignore stays ignored.
#pragma once

#include <array>
#include <csignal>

namespace rivetta {

class CloseSignals {
 public:
  CloseSignals();
  CloseSignals(const CloseSignals&) = delete;
  CloseSignals& operator=(const CloseSignals&) = delete;
  ~CloseSignals();

  // Whether one has come since this was last asked.
  bool Take();

 private:
  static constexpr std::array<int, 3> caught = {SIGTERM, SIGINT, SIGHUP};
  std::array<struct sigaction, caught.size()> previous{};
};

}  // namespace rivetta
