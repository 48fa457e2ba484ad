/*
 * Frees the shared flag with its last reference, and aborts when a null handle is dereferenced.
 */
#include "engine/core/Handle.h"

#include <cstdlib>

#include "engine/core/Log.h"

namespace rivetta::detail {

void Lifeline::Release() {
  if (--state->references == 0) delete state;
}

void FailOnNullHandle() {
  log::Error("A handle was used although it is null");
  std::abort();
}

}  // namespace rivetta::detail
