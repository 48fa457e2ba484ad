// The game's front door.
#pragma once

namespace rivetta {

class GameObject;

// The workshop, the car and the logo; they fill the screen.
void LayOutTitlePicture(GameObject& layer);
// That picture with a `SplashScreen` and its bar.
void LayOutSplashScreen(GameObject& layer);

}  // namespace rivetta
