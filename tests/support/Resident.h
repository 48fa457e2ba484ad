// How much memory this process holds, as the system counts it.
#pragma once

namespace rivetta {

struct Resident {
  double nowMB = 0;
  // The most since the process began.
  double peakMB = 0;

  static Resident Now();
  // Has the most start again from what the process holds now, so that what came before does not hide it.
  static void ForgetPeak();
};

}  // namespace rivetta
