// A room of 200 x 100 without pictures, built from the JSON of its objects and seen by a camera of its own.
#pragma once

#include <fmt/core.h>

#include "engine/render/Camera.h"
#include "rooms/format/RoomBuilder.h"
#include "rooms/scene/VisualObjectBehaviour.h"
#include "support/HeadlessGame.h"

namespace rivetta {

class TestRoom : public HeadlessGame {
 public:
  explicit TestRoom(std::string_view objects, GameSetup setup = {})
      : HeadlessGame(std::move(setup)), scene(BuildRoom(AddRoot("Room"), {Describe(objects)})) {
    scene.Init(camera, 0, nullptr);
  }

  VisualObjectBehaviour& View(std::string_view name) { return *scene.GetBehaviour(name); }
  GraphicsSceneConfig::VisualObject& operator[](std::string_view name) { return View(name).visualObject; }

  Camera& camera = AddRoot("Camera").AddComponent<Camera>();
  DecoratingScene& scene;

 private:
  static RoomFile Describe(std::string_view objects) {
    return RoomFile::Parse(fmt::format(R"({{"name": "Den", "groupDefinitions": [{{}}, {{"groupIndex": 1}}],
                                           "config": {{"width": 200, "height": 100, "objects": [{}]}}}})",
                                       objects),
                           "den.json");
  }
};

}  // namespace rivetta
