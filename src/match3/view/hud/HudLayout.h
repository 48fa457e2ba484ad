// The panels to the left and right of the board.
#pragma once

#include "engine/core/Math.h"

namespace rivetta {
class GameObject;
}

namespace rivetta::NXMatch3 {

class GoalsPanel;
class GoalsPanelGoal;
class PowerupsPanel;

// Makes `widget` a goal's icon with the count over its lower right corner, `size` units square.
GoalsPanelGoal& LayOutGoalTile(GameObject& widget, float size);

GoalsPanel& AddGoalsPanel(GameObject& parent);
PowerupsPanel& AddPowerupsPanel(GameObject& parent);

}  // namespace rivetta::NXMatch3
