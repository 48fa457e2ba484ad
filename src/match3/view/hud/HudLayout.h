// The panels to the left and right of the board.
#pragma once

#include <array>

#include "app/theme/Place.h"
#include "match3/game/boosters/PowerupType.h"

namespace rivetta {
class Image;
class Label;
}  // namespace rivetta

namespace rivetta::NXMatch3 {

class GoalsPanel;
class GoalsPanelGoal;
class PowerupsPanel;

inline constexpr std::array allPowerupTypes{PowerupType::Hammer, PowerupType::PowerHammer};

// Makes `widget` a goal's icon with the count over its lower right corner, `size` units square.
GoalsPanelGoal& LayOutGoalTile(GameObject& widget, float size);
Image& AddPowerupIcon(GameObject& parent, PowerupType type, const theme::Place& place);

GoalsPanel& AddGoalsPanel(GameObject& parent);
// Over the top edge of the goals panel. Gives the label of the level's number.
Label& AddLevelSign(GameObject& goalsPanel);
PowerupsPanel& AddPowerupsPanel(GameObject& parent);

}  // namespace rivetta::NXMatch3
