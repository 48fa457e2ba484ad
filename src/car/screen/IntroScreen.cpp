/*
 * Lends the engine its bar colour while enabled; disabling resets it to clear.
 */
#include "car/screen/IntroScreen.h"

#include "engine/Engine.h"

namespace rivetta {

void IntroScreen::OnEnable() { Engine::current().barColor = barColor; }

void IntroScreen::OnDisable() { Engine::current().barColor = colors::clear; }

}  // namespace rivetta
