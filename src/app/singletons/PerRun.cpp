#include "app/singletons/PerRun.h"

#include <utility>

namespace rivetta {
namespace {

PerRunBase* lastUsed = nullptr;

}  // namespace

void PerRunBase::MarkUsed() { usedBefore = std::exchange(lastUsed, this); }

void PerRunBase::ResetAll() {
  // A destructor may bring another value back to life; that one joins the list and goes in its turn.
  while (lastUsed) std::exchange(lastUsed, lastUsed->usedBefore)->Reset();
}

}  // namespace rivetta
