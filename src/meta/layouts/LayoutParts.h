// What the economy's layouts have in common.
#pragma once

#include <string>
#include <string_view>

#include "app/helpers/ComponentPool.h"
#include "app/theme/Theme.h"
#include "match3/model/level/BoosterConfig.h"

namespace rivetta {

class Trail;

// Gives the pool a template beneath `parent`, where its copies go too.
void SetUpPool(ComponentPool& pool, GameObject& parent, std::string name, GameObject::Builder build);
std::string_view BoosterIcon(NXMatch3::BoosterType type);
// The workshop in the dusk, for a prize to shine against.
void AddPrizeBackdrop(GameObject& layer);
// A pulsing line at the foot of the screen.
GameObject& AddTapHint(GameObject& parent, std::string text, float delay = 0);
// The golden streak behind something that is dragged.
Trail& AddDragTrail(GameObject& parent);
// A small green plus, which says that there is more to be had.
GameObject& AddPlusSign(GameObject& parent, const theme::Place& place);

}  // namespace rivetta
