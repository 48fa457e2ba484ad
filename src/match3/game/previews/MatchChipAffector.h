// Shows a match about to happen: swapped chips slide into place, the island swells or is drawn
// towards its powerup, and bolts run to its cells and to the obstacles it will hit.
#pragma once

#include <vector>

#include "match3/game/previews/ChipAffectorBase.h"

namespace rivetta::NXMatch3 {

class Chip;
class Match3Game;
class TransformBehaviour;

class MatchChipAffector : public ChipAffectorBase {
 public:
  struct InitArguments {
    bool ShouldIgnore(const Slot* slot) const;

    // Not set for a cascade, where nothing slides.
    bool cameFromPositionSet = false;
    IntVector2 cameFromPosition{};
    // The other swapped chip, when no match of its own is moving it.
    Chip* otherChipToMove = nullptr;
    Match3Game* game = nullptr;
    Slot* originSlot = nullptr;
    bool isCreatingPowerup = false;
    std::vector<Slot*> matchingSlots{};
    // Neighbours that get no bolt.
    std::vector<Slot*> ignoreSlots{};
  };

  void Init(InitArguments initArguments);

  void Update() override;
  void Clear() override;
  void GiveLightingBoltsTo(Bolts& list) override;
  void AddToInputAffectorExport(InputAffectorExport& affectorExport) override;

 private:
  void CreateBolts();
  void UpdateMoveBehaviour(float progress);
  void UpdateSlot(Slot& slot, bool isShaking);
  void PlaceBoltsOnChips();
  void SetBrightness(float brightness);

  InitArguments arguments;
  Handle<TransformBehaviour> moveBehaviour;
  Handle<TransformBehaviour> otherChipMoveBehaviour;
  float duration = 0;
};

}  // namespace rivetta::NXMatch3
