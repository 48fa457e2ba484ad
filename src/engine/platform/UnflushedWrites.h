// While one of these lives, writes on its thread do not wait for the disk. That is for a large file that is
// rewritten during play and can be spared: it still survives the program's death, but not a power cut.
#pragma once

#include <utility>

namespace rivetta {

class UnflushedWrites {
 public:
  UnflushedWrites() = default;
  UnflushedWrites(const UnflushedWrites&) = delete;
  UnflushedWrites& operator=(const UnflushedWrites&) = delete;
  ~UnflushedWrites() { areAllowed_ = wereAllowed; }

  static bool areAllowed() { return areAllowed_; }

 private:
  static inline thread_local bool areAllowed_ = false;
  const bool wereAllowed = std::exchange(areAllowed_, true);
};

}  // namespace rivetta
