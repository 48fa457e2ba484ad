// A burst of stars, each a pooled object whose particles start when it is shown.
#pragma once

#include <algorithm>

#include "app/helpers/ComponentPool.h"

namespace rivetta {

class StarParticlesAnim : public Component {
 public:
  static constexpr int mostStars = 30;

  ComponentPool particlesPool;
  Handle<GameObject> target;

  void Show(int count) {
    gameObject().SetActive(false);
    particlesPool.Clear();
    for (int i = 0; i < std::min(count, mostStars); ++i) {
      if (GameObject* star = particlesPool.Next(true)) star->SetLocalPosition(Vec3{0});
    }
    particlesPool.HideNotUsed();
    gameObject().SetActive(true);
  }
};

}  // namespace rivetta
