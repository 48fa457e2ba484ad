/*
 * Declares the function that builds the decorating screen on a layer.
 */
#pragma once

namespace rivetta {

class GameObject;

void LayOutDecorateRoomScreen(GameObject& layer);

}  // namespace rivetta
