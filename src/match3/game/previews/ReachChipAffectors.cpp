/*
 * Previews what a powerup would hit: an affector's Init gathers the slots in reach, locks them and
 * hangs bolts on them, and Update then moves the bolts' ends and shakes the slots frame by frame.
 * Begin must come first in Init, because it clears the last preview and sets the origin and game
 * that the bolt helpers read. The list affectedSlots links the stages, and an affector that
 * restores its slots in Clear does so before the base empties that list.
 */
#include "match3/game/previews/ReachChipAffectors.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Frame.h"
#include "match3/game/Match3Game.h"
#include "match3/game/input/PlayerInputSettings.h"
#include "match3/game/previews/AffectorSettings.h"
#include "match3/model/board/Slot.h"
#include "match3/view/effects/LightingBolt.h"

namespace rivetta::NXMatch3 {

namespace {

IntVector2 DistanceBetween(IntVector2 a, IntVector2 b) { return {std::abs(a.x - b.x), std::abs(a.y - b.y)}; }

}  // namespace

void ReachChipAffector::Begin(Slot* origin, Match3Game& level) {
  // Clear is virtual, so a derived class can restore the slots of its previous preview while
  // affectedSlots still lists them.
  Clear();
  originSlot = origin;
  game = &level;
}

void ReachChipAffector::Affect(Slot* slot) {
  globalLock().LockSlot(slot);
  affectedSlots.push_back(slot);
}

void ReachChipAffector::AddBoltTo(Slot* slot) {
  if (LightingBolt* bolt = AddBolt(game->CreateLightingBoltPowerup(), originSlot, slot)) {
    bolt->SetEndPositionFromLerp(0);
  }
}

void ReachChipAffector::Update() {
  const ReachSettings& tuning = settings();
  affectorDuration += frame::Seconds();
  AdvanceShake(tuning);
  for (const auto& bolt : bolts) {
    if (bolt) bolt->SetEndPositionFromLerp(Progress(affectorDuration, tuning.outDuration));
  }
  // Added to the offset and not assigned, so a shift that is already there is kept.
  for (Slot* slot : affectedSlots) slot->offsetPosition += ShakeOffset(*slot, *originSlot, tuning);
}

void ReachChipAffector::Clear() {
  ChipAffectorBase::Clear();
  affectedSlots.clear();
  affectorDuration = 0;
}

const ReachSettings& BombChipAffector::settings() const { return SeekingMissleAffector::settings(); }

void BombChipAffector::Init(Slot* origin, Match3Game& level, int radius, bool doPlus,
                            PowerupType powerupType) {
  Begin(origin, level);
  const IntVector2 centre = origin->position;
  const auto& area = powerupType == PowerupType::Block  ? level.GetArea(centre, radius)
                     : powerupType == PowerupType::Bomb ? level.GetBombArea(centre, radius)
                                                        : level.GetSeekingMissleArea(centre);
  // disableBombLighting takes the bolts from the square shape only; a plus gets them regardless.
  const bool hasBolts = doPlus || !PlayerInputSettings::current().disableBombLighting;
  for (Slot* slot : area) {
    const auto [dx, dy] = DistanceBetween(slot->position, centre);
    // With radius 1, the cell at offset (1, 1) is outside the plus, as 1 + 1 = 2, but inside the
    // square, as the larger distance is 1. The check also trims the seeking missile's area, which
    // is fetched without a radius.
    if ((doPlus ? dx + dy : std::max(dx, dy)) > radius) continue;
    Affect(slot);
    if (hasBolts) AddBoltTo(slot);
  }
}

void BombChipAffector::Clear() {
  for (Slot* slot : affectedSlots) Reset(*slot);
  ReachChipAffector::Clear();
}

const ReachSettings& LineChipAffector::settings() const { return PowerLineAffector::settings(); }

void LineChipAffector::Init(Slot* origin, Match3Game& level, IntVector2 direction) {
  Begin(origin, level);
  const auto& input = PlayerInputSettings::current();
  const auto& line =
      direction.y != 0 ? level.GetVerticalLine(origin->position) : level.GetHorizontalLine(origin->position);
  for (Slot* slot : line) {
    Affect(slot);
    if (!input.disableLightingInAffectors && !input.useSimpleLineBolts) AddBoltTo(slot);
  }
  if (!input.useSimpleLineBolts) return;
  // Simple bolts are at most two, one to each end of the line, whatever disableLightingInAffectors
  // says. An origin that is itself the end gets none on that side.
  for (IntVector2 way : {direction, -direction}) {
    if (Slot* end = level.LastSlotOnDirection(origin, way); end != origin) AddBoltTo(end);
  }
}

void LineChipAffector::AddToInputAffectorExport(InputAffectorExport& affectorExport) {
  ExportBolts(affectorExport, originSlot);
}

const ReachSettings& PowerCrossChipAffector::settings() const { return PowerCrossAffector::settings(); }

void PowerCrossChipAffector::Init(Slot* origin, Match3Game& level, int radius) {
  Begin(origin, level);
  const bool hasSimpleBolts = PlayerInputSettings::current().useSimpleLineBolts;
  for (Slot* slot : level.GetCross(origin->position, radius)) {
    if (slot == origin) continue;
    Affect(slot);
    if (!hasSimpleBolts) AddLaneBolt(LaneStartOf(slot->position, radius), slot);
  }
  if (hasSimpleBolts) AddBoltsToLaneEnds(radius);
}

// Where the row or column that takes this cell crosses the central column or row.
IntVector2 PowerCrossChipAffector::LaneStartOf(IntVector2 position, int radius) const {
  // Say the centre is (4, 4) and the radius 1. Cell (5, 7) is 1 and 3 away, so a column takes it
  // and its bolt starts at (5, 4); cell (8, 3) is 4 and 1 away, so a row takes it from (4, 3).
  // Near the centre, where both would fit, the row wins: (5, 5) starts at (4, 5).
  const IntVector2 centre = originSlot->position;
  const auto [dx, dy] = DistanceBetween(position, centre);
  if (dx == 0 || dy == 0) return centre;
  const bool isTakenByRow = std::max(dx, dy) <= radius || dy < dx;
  return isTakenByRow ? IntVector2{centre.x, position.y} : IntVector2{position.x, centre.y};
}

void PowerCrossChipAffector::AddBoltsToLaneEnds(int radius) {
  const auto addBoltAlong = [this](IntVector2 laneStart, IntVector2 direction) {
    Slot* first = game->FirstSlotOnDirection(laneStart, direction);
    if (Slot* end = game->LastSlotOnDirection(first, direction)) AddLaneBolt(laneStart, end);
  };
  const auto [x, y] = originSlot->position;
  // Radius 1 covers three rows and three columns, each with a bolt both ways, so twelve bolts at
  // most.
  for (int lane = -radius; lane <= radius; ++lane) {
    addBoltAlong({x, y + lane}, IntVector2::right);
    addBoltAlong({x, y + lane}, IntVector2::left);
    addBoltAlong({x - lane, y}, IntVector2::down);
    addBoltAlong({x - lane, y}, IntVector2::up);
  }
}

void PowerCrossChipAffector::AddLaneBolt(IntVector2 laneStart, Slot* end) {
  LightingBolt* bolt = AddBolt(game->CreateLightingBoltChip(), originSlot, end);
  if (!bolt) return;
  // AddBolt was given the origin slot, so the start is now moved to where the lane itself begins.
  bolt->SetSlotPositions(laneStart, end->position);
  bolt->SetStartPosition(game->LocalPositionOfCenter(laneStart));
  bolt->SetEndPositionFromLerp(0);
}

void PowerCrossChipAffector::Clear() {
  for (Slot* slot : affectedSlots) slot->offsetPosition = {};
  ReachChipAffector::Clear();
}

void PowerCrossChipAffector::AddToInputAffectorExport(InputAffectorExport& affectorExport) {
  ExportBolts(affectorExport, originSlot);
}

}  // namespace rivetta::NXMatch3
