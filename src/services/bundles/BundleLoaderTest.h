// A developer's component that exercises the bundle loader and logs what it finds.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace rivetta {

class BundleLoaderTest : public Component {
 public:
  std::string ballUid;

  // Asks again and again for a bundle that does not exist and for one that does.
  static Routine LoadRepeatedly();

 private:
  void Start() override { StartRoutine(LoadMainConfig()); }

  static Routine LoadMainConfig();
};

}  // namespace rivetta
