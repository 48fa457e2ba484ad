/*
 * Steps the entries of a list once per `Update`. Each entry first counts down its delay, then runs
 * its start action once, then steps its routine.
 */
#include "app/helpers/EnumeratorsList.h"

#include <utility>

#include "engine/core/Frame.h"

namespace rivetta {
namespace {

// `entry` may be gone after any call to the owner's code, so the routine is copied first.
bool Advance(EnumeratorsList::EnumeratorDesc& entry) {
  // The step that uses up the delay does not start the routine: with a delay of 0.1 and frames of
  // 0.06, it starts on the third step.
  if (entry.delay > 0) {
    entry.delay -= frame::Seconds();
    return true;
  }
  Routine routine = entry.enumerator;
  if (entry.onStart && !std::exchange(entry.started, true)) Call(entry.onStart);
  return routine.Step();
}

}  // namespace

EnumeratorsList& EnumeratorsList::Add(Routine enumerator, float delay, Action onStart,
                                      Action interuptionHandler, bool useScaledTime) {
  if (!enumerator && !onStart) return *this;
  list.push_back({.enumerator = std::move(enumerator),
                  .delay = delay,
                  .onStart = std::move(onStart),
                  .interuptionHandler = std::move(interuptionHandler),
                  .useScaledTime = useScaledTime});
  return *this;
}

EnumeratorsList& EnumeratorsList::Clear() {
  list.clear();
  return *this;
}

bool EnumeratorsList::Update() {
  bool isRunning = false;
  // The size is read anew each time, so an entry added on the way is reached in the same frame.
  // `|=` does not short-circuit, so a running entry does not keep later ones from their step.
  for (size_t i = 0; i < list.size(); ++i) isRunning |= Advance(list[i]);
  return isRunning;
}

}  // namespace rivetta
