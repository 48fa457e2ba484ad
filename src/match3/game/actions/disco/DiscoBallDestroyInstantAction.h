// A disco ball set off by another effect: a second of lightning to the chips of its colour, and
// then they all go at once.
#pragma once

#include "match3/game/actions/RoutineAction.h"
#include "match3/game/actions/disco/DiscoParams.h"

namespace rivetta::NXMatch3 {

class DiscoBallDestroyInstantAction : public RoutineAction {
 public:
  void Init(DiscoParams params);

 private:
  Routine Run() override;

  DiscoParams discoParams;
};

}  // namespace rivetta::NXMatch3
