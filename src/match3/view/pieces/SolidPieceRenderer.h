// The view of a powerup or another rigid piece. One template holds an object per chip type; the view
// shows and turns the one asked for, and nothing for a type that it lacks.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "match3/model/ChipType.h"
#include "match3/view/SlotComponentBehavoiour.h"

namespace rivetta {
class SpriteRenderer;
}  // namespace rivetta

namespace rivetta::NXMatch3 {

class Chip;

class SolidPieceRenderer final : public SlotComponentBehavoiour {
 public:
  struct ChipTypeSettings {
    ChipType chipType = ChipType::Chip;
    Handle<GameObject> obj;
    Vec3 rotation{0};  // Euler degrees
  };

  std::vector<ChipTypeSettings> chipTypeSettings;
  std::vector<Handle<SpriteRenderer>> boxSprites;
  Handle<GameObject> rotator;

  void Init(Chip* boundChip);
  void Init(ChipType chipType);
  // Shows the boxes if the active colour set has them.
  void UpdateLook();
  // Moves to the centre of the chip's cell.
  void ResetVisually();
  void RemoveFromGame() override;

 private:
  std::weak_ptr<Chip> chip;
};

}  // namespace rivetta::NXMatch3
