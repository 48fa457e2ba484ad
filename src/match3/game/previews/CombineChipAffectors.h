// Two powerups about to combine: the swiped one leans towards its partner, which swells, and a bolt
// joins them.
#pragma once

#include "match3/game/previews/AffectorSettings.h"
#include "match3/game/previews/ChipAffectorBase.h"

namespace rivetta::NXMatch3 {

class Match3Game;

class CombineChipAffectors : public ChipAffectorBase {
 public:
  using Settings = LeanSettings;
  static const Settings& settings();

  void Init(Slot* swiped, Slot* partner, Match3Game& game);
  void Update() override;
  void Clear() override;

 private:
  Slot* slot = nullptr;
  Slot* mixSlot = nullptr;
  float time = 0;
};

}  // namespace rivetta::NXMatch3
