// The plate that shows the boosters of a winning streak. It takes up no room on the screen at level 0.
#pragma once

#include "app/theme/Place.h"

namespace rivetta {

class RankedBoostersContainer;

inline constexpr Vec2 rankedBoostersSize{280, 140};

RankedBoostersContainer& AddRankedBoostersRow(GameObject& parent, const theme::Place& place);

}  // namespace rivetta
