// Switches a collection of tool models: the children of the first object, at or below its own, that has more
// than one.
#pragma once

#include <string>
#include <vector>

#include "engine/data/Fields.h"
#include "engine/scene/Component.h"

namespace rivetta {

class CarTools : public Component {
 public:
  struct Category {
    std::string name;
    std::vector<Handle<GameObject>> visible;
    RIVETTA_FIELDS(name, visible)
  };

  std::vector<Category> categories;
  RIVETTA_FIELDS(categories)

  void SetActive(bool active);
  void ShowAll() { SetActive(true); }
  void HideAll() { SetActive(false); }
  // Shows only these.
  void ShowCategory(const Category& category);
};

}  // namespace rivetta
