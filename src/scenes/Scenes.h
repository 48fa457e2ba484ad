// The scenes that the game is made of.
#pragma once

namespace rivetta {

// Makes "Splash" and "MainUI" known to the current world.
void RegisterScenes();

}  // namespace rivetta
