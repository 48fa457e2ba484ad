// Shows or hides some objects as an experiment's switch says, every time it is enabled.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace rivetta {

class TestObjectActivator : public Component {
 public:
  std::string propertyName;
  bool defaultValue = false;
  std::vector<Handle<GameObject>> objectsToEnable;

 private:
  void OnEnable() override;
};

}  // namespace rivetta
