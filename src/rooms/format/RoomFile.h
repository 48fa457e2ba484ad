// A room as data. A designer writes one as "design.json"; `rivetta-tool build-room` fills in what the 3-D
// set-up knows and writes it as "room.json", which the game reads together with the files that it names.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rooms/scene/DecoratingScene.h"

namespace rivetta {

struct RoomFile {
  struct Setup {
    std::string model;  // a glTF among the room's files; see DecoratingScene3DSetup.h
    Vec2 lensShift{0};
    RIVETTA_FIELDS(model, lensShift)
  };

  struct Character {
    std::string name;
    // A glTF among the game's assets, facing +z. Its clip "idle" plays unless the flag of another is set.
    std::string model;
    std::string headBone = "head";
    Vec3 position{0};
    Vec3 rotationEuler{0};
    float shadowSize = 0.7f;
    float maxHeadAngleDeg = 30;
    float maxHorizontalHeadAngleDeg = 30;
    RIVETTA_FIELDS(name, model, headBone, position, rotationEuler, shadowSize, maxHeadAngleDeg,
                   maxHorizontalHeadAngleDeg)
  };

  struct Marker {
    std::string name;
    Vec3 position{0};
    RIVETTA_FIELDS(name, position)
  };

  struct Sunlight {
    Vec3 direction = axis::forward;
    Color color;
    float intensity = 1;
    RIVETTA_FIELDS(direction, color, intensity)
  };

  static constexpr std::string_view designName = "design.json";
  static constexpr std::string_view builtName = "room.json";

  std::string name;  // the same as in the catalogue
  Color backgroundColor = colors::black;
  std::vector<DecoratingScene::GroupDefinition> groupDefinitions;
  GraphicsSceneConfig config;
  std::optional<Setup> setup;  // characters need one
  std::vector<Character> characters;
  std::vector<Marker> markers;
  std::vector<Sunlight> lights;
  RIVETTA_FIELDS(name, backgroundColor, groupDefinitions, config, setup, characters, markers, lights)

  // Throws a DataError for anything that the game could not show.
  static RoomFile Parse(std::string_view text, std::string_view fileName);
};

}  // namespace rivetta
