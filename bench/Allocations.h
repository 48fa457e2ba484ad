// Counts what the benchmark program takes from the heap, by replacing its operator new.
#pragma once

#include <cstdint>

namespace rivetta {

// By the calling thread, since it began.
std::int64_t AllocationCount();

}  // namespace rivetta
