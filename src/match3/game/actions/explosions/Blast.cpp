/*
 * Supplies the grid geometry, the lock and the jolt that explosion effects combine. A ring is a
 * square outline, measured by the larger of the two axis distances, and both the search for cells
 * and the shock wave rest on that measure.
 */
#include "match3/game/actions/explosions/Blast.h"

#include <algorithm>
#include <cmath>

#include "match3/game/Match3Game.h"
#include "match3/model/board/Slot.h"

namespace rivetta::NXMatch3 {

// A position 2 columns and 1 row away lies on ring 2, as does one 2 away on both axes.
int RingOf(IntVector2 position, IntVector2 centre) {
  return std::max(std::abs(position.x - centre.x), std::abs(position.y - centre.y));
}

std::vector<Slot*> SquareRing(const Match3Game& game, IntVector2 centre, int radius) {
  std::vector<Slot*> ring;
  // Scans the whole square and keeps its outline. Positions without a cell are skipped, so radius
  // 1 gives at most 8 cells and radius 0 just the centre.
  for (int x = centre.x - radius; x <= centre.x + radius; ++x) {
    for (int y = centre.y - radius; y <= centre.y + radius; ++y) {
      Slot* slot = game.GetSlot({x, y});
      if (slot && RingOf({x, y}, centre) == radius) ring.push_back(slot);
    }
  }
  return ring;
}

Lock* NewBlastLock(LockContainer& container) {
  Lock* lock = container.NewLock();
  lock->isAvailableForDiscoBombSuspended = true;
  lock->isSlotGravitySuspended = true;
  lock->isChipGeneratorSuspended = true;
  lock->isAboutToBeDestroyed = true;
  return lock;
}

void PushAway(Slot& slot, IntVector2 centre, float offset) {
  const Vec3 outwards = Normalized(slot.localPositionOfCenter() - slot.game->LocalPositionOfCenter(centre));
  // The integrator gets the same value, so its motion starts from the displaced position.
  slot.offsetPosition = slot.positionIntegrator.currentPosition = outwards * offset;
}

void AffectOuterCircleWithExplosion(const Match3Game& game, IntVector2 centre, int radius,
                                    float shockWaveOffset) {
  for (Slot* slot : SquareRing(game, centre, radius)) PushAway(*slot, centre, shockWaveOffset);
}

}  // namespace rivetta::NXMatch3
