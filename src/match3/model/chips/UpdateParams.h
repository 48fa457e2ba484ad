// One advance of a moving piece, and what it reports. A piece that arrives early hands the rest of
// the step's time on to its next move.
#pragma once

namespace rivetta::NXMatch3 {

struct UpdateParams {
  float udpateIteration = 0;  // 0 for the first advance of a step, then 1, 2, ...
  float deltaTime = 0;
};

struct UpdateResult {
  bool wasTraveling = false;
  float leftOverDeltaTime = 0;
};

}  // namespace rivetta::NXMatch3
