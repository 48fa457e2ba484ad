// How much memory this process holds, as the system counts it.
#pragma once

namespace rivetta {

struct Resident {
  double nowMB = 0;
  // The most since the process began.
  double peakMB = 0;

  static Resident Now();
};

}  // namespace rivetta
