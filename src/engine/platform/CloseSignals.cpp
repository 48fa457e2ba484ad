#include "engine/platform/CloseSignals.h"

#include <atomic>

namespace rivetta {
namespace {

// Lock-free, so a handler may touch it.
std::atomic<bool> hasArrived = false;

}  // namespace

CloseSignals::CloseSignals() {
  struct sigaction noting {};
  noting.sa_handler = [](int) { hasArrived = true; };
  sigemptyset(&noting.sa_mask);
  // A wait for the disk or the network goes on; the frame after it closes.
  noting.sa_flags = SA_RESTART;
  for (std::size_t i = 0; i < caught.size(); ++i) {
    // One that the game was started to ignore, as under nohup, stays ignored.
    if (sigaction(caught[i], nullptr, &previous[i]) == 0 && previous[i].sa_handler != SIG_IGN)
      sigaction(caught[i], &noting, nullptr);
  }
}

CloseSignals::~CloseSignals() {
  for (std::size_t i = 0; i < caught.size(); ++i) sigaction(caught[i], &previous[i], nullptr);
}

bool CloseSignals::Take() { return hasArrived.exchange(false); }

}  // namespace rivetta
