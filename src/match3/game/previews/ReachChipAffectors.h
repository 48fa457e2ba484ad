// The previews of a powerup's reach: its cells are held still and tremble while bolts shoot out to
// them. The three differ in the shape of the reach and in where the bolts run.
#pragma once

#include <vector>

#include "match3/game/previews/ChipAffectorBase.h"

namespace rivetta::NXMatch3 {

class Match3Game;
struct ReachSettings;

class ReachChipAffector : public ChipAffectorBase {
 public:
  void Update() override;
  void Clear() override;

 protected:
  virtual const ReachSettings& settings() const = 0;

  void Begin(Slot* origin, Match3Game& level);
  void Affect(Slot* slot);
  // A bolt that starts at no length.
  void AddBoltTo(Slot* slot);

  Match3Game* game = nullptr;
  Slot* originSlot = nullptr;
  std::vector<Slot*> affectedSlots;

 private:
  float affectorDuration = 0;
};

// A bomb, two bombs, or the launch of a seeking missile.
class BombChipAffector : public ReachChipAffector {
 public:
  enum class PowerupType { Block = 0, Bomb = 1, Seeking = 2 };

  // `doPlus` measures the radius along the rows and columns instead of as a square.
  void Init(Slot* origin, Match3Game& level, int radius, bool doPlus, PowerupType powerupType);
  void Clear() override;

 private:
  const ReachSettings& settings() const override;
};

// One rocket.
class LineChipAffector : public ReachChipAffector {
 public:
  void Init(Slot* origin, Match3Game& level, IntVector2 direction);
  void AddToInputAffectorExport(InputAffectorExport& affectorExport) override;

 private:
  const ReachSettings& settings() const override;
};

// A rocket combined with another or with a bomb: 2 * radius + 1 rows and as many columns.
class PowerCrossChipAffector : public ReachChipAffector {
 public:
  void Init(Slot* origin, Match3Game& level, int radius);
  void Clear() override;
  void AddToInputAffectorExport(InputAffectorExport& affectorExport) override;

 private:
  const ReachSettings& settings() const override;

  IntVector2 LaneStartOf(IntVector2 position, int radius) const;
  void AddBoltsToLaneEnds(int radius);
  void AddLaneBolt(IntVector2 laneStart, Slot* end);
};

}  // namespace rivetta::NXMatch3
