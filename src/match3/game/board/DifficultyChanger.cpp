/*
 * Goes through the whole list and gives the material to each present renderer whose entry matches
 * the given difficulty.
 */
#include "match3/game/board/DifficultyChanger.h"

#include "engine/render/MeshRenderer.h"

namespace rivetta::NXMatch3 {

void DifficultyChanger::Apply(Difficulty difficulty) const {
  for (const MaterialChange& change : changes) {
    if (change.difficulty == difficulty && change.renderer)
      change.renderer->SetSharedMaterial(change.material);
  }
}

}  // namespace rivetta::NXMatch3
