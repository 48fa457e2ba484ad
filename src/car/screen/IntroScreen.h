// Marks the layer that is shown, without being pushed, while a car's intro plays.
#pragma once

#include "engine/scene/Component.h"

namespace rivetta {

class IntroScreen : public Component {};

}  // namespace rivetta
