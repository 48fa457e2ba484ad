// The root of a car's scene, and the way to its model, its camera and its intro.
#pragma once

#include <string>
#include <vector>

#include "engine/data/Fields.h"
#include "engine/scene/GameObject.h"

namespace rivetta {

class CarCamera;
class CarModel;
class IntroSequence;
class Light;

class CarScene : public Component {
 public:
  enum class DisplayType { Hide, Show };

  // Switches a tagged group of the location.
  struct DisplayTag {
    std::string tag;
    DisplayType display = DisplayType::Hide;
    RIVETTA_FIELDS(tag, display)
  };

  Handle<CarModel> carModel;
  Handle<CarCamera> camera;
  Handle<IntroSequence> introSequence;
  Handle<Light> lightSetupToTurnOff;  // for previews only
  bool changePositionOfLocation = false;
  Vec3 locationPosition{};
  std::vector<DisplayTag> displayTags;
  RIVETTA_FIELDS(carModel, camera, introSequence, lightSetupToTurnOff, changePositionOfLocation,
                 locationPosition, displayTags)

  // Whether it has what the screen cannot do without: a model, and an orbit with its camera.
  bool isPlayable() const;

  void Init();
  void ApplyLocationPosition(GameObject* location) const;

  // The copy is on the car's layer, and goes with the scene.
  template <class T>
  T* CreateFromTemplate(const GameObject& original) {
    return CreateFromTemplate(original).GetComponent<T>();
  }
  GameObject& CreateFromTemplate(const GameObject& original);
};
RIVETTA_ENUM_NAMES(CarScene::DisplayType, Hide, Show)

}  // namespace rivetta
