// The two screens for choosing a room.
#pragma once

namespace rivetta {

class GameObject;

void LayOutRoomCarousel(GameObject& layer);
void LayOutSelectRoomScreen(GameObject& layer);

}  // namespace rivetta
