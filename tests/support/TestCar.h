// A small car drawn up in a few lines, baked, read back from the text of its scene file and bound to the
// save.
//
//   TestCar car{R"("Car/Door": {"CarModelPart": {"partInfo": {"price": 2}}},
//                  "Door/Skin": {"MeshRenderer": {"mesh": "Cube", "materials": ["red"]}})"};
//
// The entries are those of a design, each of which adds its object. There are the materials "red", "green"
// and "blue". It needs a running game.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "car/model/CarModel.h"
#include "car/model/CarModelPart.h"
#include "car/model/CarModelSubpart.h"
#include "engine/scene/GameObject.h"

namespace rivetta {

class TestCar {
 public:
  explicit TestCar(std::string_view entries, std::string_view carModelFields = "{}");

  CarModel& model() const { return *root.GetComponentInChildren<CarModel>(); }
  // The first of that name; the collider copy comes last.
  GameObject& operator[](std::string_view name) const;
  template <class T>
  T& Get(std::string_view name) const {
    return *(*this)[name].GetComponent<T>();
  }
  CarModelPart& Part(std::string_view name) const { return Get<CarModelPart>(name); }
  CarModelSubpart& Subpart(std::string_view name) const { return Get<CarModelSubpart>(name); }

  void Buy(std::string_view part) const;

  GameObject& root;
};

// Of objects or components.
std::vector<std::string> NamesOf(const auto& things) {
  std::vector<std::string> names;
  for (const auto& thing : things) {
    if constexpr (requires { thing->gameObject(); }) {
      names.push_back(thing->gameObject().name);
    } else {
      names.push_back(thing->name);
    }
  }
  return names;
}

}  // namespace rivetta
