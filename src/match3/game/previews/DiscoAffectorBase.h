// What the disco ball's two previews share: a bolt reaches one cell after another, the cells light
// up and tremble, and a saucer over the ball shows what it is after.
#pragma once

#include <memory>
#include <vector>

#include "match3/game/previews/ChipAffectorBase.h"
#include "match3/model/ChipType.h"
#include "match3/model/ItemColor.h"
#include "match3/model/obstacles/lights/LightSlotComponent.h"

namespace rivetta::NXMatch3 {

class FlyingSaucerBehaviour;
class Match3Game;

class DiscoAffectorBase : public ChipAffectorBase {
 public:
  DiscoAffectorBase();

  void Update() override;
  void Clear() override;

 protected:
  struct BoltSlot {
    // Seconds from the start until its bolt sets out.
    float delay = 0;
    Slot* slot = nullptr;
    Handle<LightingBolt> bolt{};
    bool hasArrived = false;
  };

  // Locks the targets and aims a bolt at each, and last at `otherSlot` when there is one.
  void Begin(Match3Game& level, Slot* origin, const std::vector<Slot*>& targets);
  void ShowSaucer(ChipType chipType, ItemColor itemColor);
  // Once for each entry of `boltSlots`.
  virtual void OnBoltArrived(std::size_t index) = 0;

  Match3Game* game = nullptr;
  Slot* originSlot = nullptr;
  // The cell that the ball was swiped together with.
  Slot* otherSlot = nullptr;
  std::vector<BoltSlot> boltSlots;

 private:
  void UpdateBolt(std::size_t index);
  void Tremble(Slot& slot) const;

  std::shared_ptr<LightSlotComponent::PermanentLight> distanceLight;
  Handle<FlyingSaucerBehaviour> saucerBehaviour;
  float time = 0;
};

}  // namespace rivetta::NXMatch3
