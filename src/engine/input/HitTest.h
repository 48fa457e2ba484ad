// What lies under a point of the screen, as the topmost flat camera shows it.
#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace rivetta {

class Camera;
class GameObject;

// The live orthographic camera that draws to the screen last; null when there is none.
Camera* FindPointerCamera();

// The objects whose pointer targets cover the point, topmost first.
std::vector<GameObject*> ObjectsAt(Vec2 screenPoint);
GameObject* TopObjectAt(Vec2 screenPoint);
// The topmost object at each point, or null, in one look at the targets.
std::vector<GameObject*> TopObjectsAt(std::span<const Vec2> screenPoints);

// At z = 0.
Vec3 PointerToWorld(Vec2 screenPoint);

}  // namespace rivetta
