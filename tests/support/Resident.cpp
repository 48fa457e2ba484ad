/*
 * Reads Linux's own account of the process under /proc; a figure that is not found there stays 0.
 */
#include "support/Resident.h"

#include <fstream>
#include <string>

namespace rivetta {

Resident Resident::Now() {
  std::ifstream status("/proc/self/status");
  Resident resident;
  for (std::string line; std::getline(status, line);) {
    // For "VmRSS: 2048 kB" stod skips the blanks, stops at the unit and gives 2048, so 2 MB.
    const auto kilobytes = [&] { return std::stod(line.substr(line.find(':') + 1)) / 1024; };
    if (line.starts_with("VmRSS:")) resident.nowMB = kilobytes();
    if (line.starts_with("VmHWM:")) resident.peakMB = kilobytes();
  }
  return resident;
}

void Resident::ForgetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

}  // namespace rivetta
