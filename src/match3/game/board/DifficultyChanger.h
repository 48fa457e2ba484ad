// Dresses a board for the difficulty of its stage, by swapping the materials of its meshes.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "match3/model/level/Match3StagesDB.h"

namespace rivetta {
class Material;
class MeshRenderer;
}  // namespace rivetta

namespace rivetta::NXMatch3 {

struct DifficultyChanger {
  using Difficulty = Match3StagesDB::Stage::Difficulty;

  struct MaterialChange {
    Difficulty difficulty = Difficulty::Normal;
    std::shared_ptr<Material> material;
    Handle<MeshRenderer> renderer;
  };

  void Apply(Difficulty difficulty) const;

  std::vector<MaterialChange> changes;
};

}  // namespace rivetta::NXMatch3
