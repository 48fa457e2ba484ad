// Gives a scene what every interface needs, a camera, a canvas, the sound service and a screen stack, and
// then takes its screens one by one.
#pragma once

#include <string>

#include "engine/scene/GameObject.h"

namespace rivetta {

class NavigationManager;
class Scene;

class ScreenSet {
 public:
  explicit ScreenSet(Scene& scene);

  // Centred on the world's origin and as large as the screen, one unit to the pixel.
  GameObject& canvas;
  NavigationManager& navigation;

  // Lays out a hidden layer that fills the canvas and registers it with the stack, under that name. Layers
  // are drawn in the order in which they stand on the stack, so the order of these calls does not matter.
  GameObject& Add(std::string name, const GameObject::Builder& layOut);
};

}  // namespace rivetta
