// A cover for a screen that is loading.
#pragma once

#include "engine/scene/GameObject.h"

namespace rivetta {

class LoadingPanel : public Component {
 public:
  void Show(bool isShown) { gameObject().SetActive(isShown); }
};

}  // namespace rivetta
