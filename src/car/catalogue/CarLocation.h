// The root of the place around a car. Each car's scene chooses which of its tagged groups show.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Fields.h"
#include "engine/scene/Component.h"

namespace rivetta {

class CarScene;

class CarLocation : public Component {
 public:
  struct TaggedObjects {
    std::string tag;
    std::vector<Handle<GameObject>> objects;
    RIVETTA_FIELDS(tag, objects)

    void SetActive(bool active) const;
    void Show() const { SetActive(true); }
  };

  std::vector<TaggedObjects> taggedObjects;
  RIVETTA_FIELDS(taggedObjects)

  void Init(const CarScene* carScene);
  void ShowAll();
  void SetActive(std::string_view tag, bool active);
};

}  // namespace rivetta
