// The developers' screen that holds the car harnesses: a yard to drive in, and a button for the backend
// request.
#pragma once

namespace rivetta {

class GameObject;

void LayOutTestDriveScreen(GameObject& layer);

}  // namespace rivetta
