// The win screen's star, and its flight to the counter.
#pragma once

#include "engine/scene/Component.h"

namespace rivetta {

class Image;
class WinScreen;

class WinScreenStar : public Component {
 public:
  Handle<Image> image;

  void Show(WinScreen& screen);
  Routine DoMoveTo(Handle<GameObject> target);

 private:
  Handle<WinScreen> winScreen;
};

}  // namespace rivetta
