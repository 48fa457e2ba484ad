// Routines that are stepped side by side, each after its own delay. A routine or a start action may clear or
// extend the list that it is in.
#pragma once

#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Signal.h"

namespace rivetta {

class EnumeratorsList {
 public:
  struct EnumeratorDesc {
    Routine enumerator;
    float delay = 0;
    Action onStart;
    Action interuptionHandler;  // kept for the owner; the list never calls it
    bool started = false;
    bool useScaledTime = false;  // likewise: a delay always runs in scaled time
  };

  // Ignored when there is neither a routine nor a start action.
  EnumeratorsList& Add(Routine enumerator, float delay = 0, Action onStart = {},
                       Action interuptionHandler = {}, bool useScaledTime = false);
  EnumeratorsList& Clear();

  // One frame. True while any entry still waits or runs; those that have ended stay in the list.
  bool Update();

  std::vector<EnumeratorDesc> list;
};

}  // namespace rivetta
