// What the blast-like effects share: rings of cells, the lock on an area about to be hit, and the
// shock wave that jolts the cells around it. The cells spring back by themselves.
#pragma once

#include <vector>

#include "match3/model/IntVector2.h"

namespace rivetta::NXMatch3 {

class Lock;
class LockContainer;
class Match3Game;
class Slot;

// The number of the square ring around `centre` that a position lies on.
int RingOf(IntVector2 position, IntVector2 centre);

// The cells of one such ring, column by column.
std::vector<Slot*> SquareRing(const Match3Game& game, IntVector2 centre, int radius);

// A lock that keeps cells from falling, refilling and being chosen by other powerups.
Lock* NewBlastLock(LockContainer& container);

// Displaces a cell by `offset`, straight away from `centre`.
void PushAway(Slot& slot, IntVector2 centre, float offset);
void AffectOuterCircleWithExplosion(const Match3Game& game, IntVector2 centre, int radius,
                                    float shockWaveOffset);

}  // namespace rivetta::NXMatch3
