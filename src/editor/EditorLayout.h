// The layout of the level editor's screen.
#pragma once

namespace rivetta {
class Camera;
class GameObject;
}  // namespace rivetta

namespace rivetta::NXMatch3 {

void LayOutLevelEditor(GameObject& layer, Camera& camera);

}  // namespace rivetta::NXMatch3
