/*
 * Joins the cells that have a conveyor direction into belts. GetConveyorBelts cuts the level into
 * straight runs of one direction, then takes each run not yet in a belt, walks back to where its
 * belt begins and follows it forward, copying the runs in order. Links between runs are not
 * stored: each step searches for the run that holds another's exit position.
 */
#include "match3/model/level/ConveyorBelts.h"

#include <algorithm>
#include <optional>

#include "engine/core/Log.h"
#include "match3/model/level/LevelDefinition.h"

namespace rivetta::NXMatch3 {
namespace {

using Segment = ConveyorBeltLinearSegment;

Segment RunThrough(const LevelDefinition& level, const SlotDefinition& cell) {
  const IntVector2 direction = cell.conveyorDirection;
  const auto continuesRun = [&](IntVector2 position) {
    const SlotDefinition* other = level.GetSlot(position);
    return other && other->isConveyorDirectionSet() && other->conveyorDirection == direction;
  };

  // Backs up to the start of the run before collecting, so the result is the same whichever of its
  // cells is given. With direction (1, 0) and cells at x 2 to 4, a call for x 3 steps back to 2
  // and gathers 2, 3, 4. Both loops need a direction other than zero to get anywhere.
  IntVector2 position = cell.position;
  while (continuesRun(position - direction)) position -= direction;
  Segment run;
  for (; continuesRun(position); position += direction) run.slotList.push_back(*level.GetSlot(position));
  return run;
}

std::vector<Segment> FindSegments(const LevelDefinition& level) {
  std::vector<Segment> segments;
  for (const SlotDefinition& cell : level.slots) {
    const auto holdsCell = [&](const Segment& segment) { return segment.IsContaining(cell.position); };
    if (!cell.isConveyorDirectionSet() || std::ranges::any_of(segments, holdsCell)) continue;
    Segment run = RunThrough(level, cell);
    if (!run.slotList.empty()) segments.push_back(std::move(run));
  }
  return segments;
}

const Segment* SegmentPriorTo(const std::vector<Segment>& segments, const Segment& next) {
  // When several runs lead into `next`, the first in the list is taken.
  const auto prior =
      std::ranges::find_if(segments, [&](const Segment& s) { return next.IsContaining(s.exitPosition()); });
  return prior != segments.end() ? &*prior : nullptr;
}

const Segment* SegmentAfter(const std::vector<Segment>& segments, const Segment& prior) {
  const auto next =
      std::ranges::find_if(segments, [&](const Segment& s) { return s.IsContaining(prior.exitPosition()); });
  return next != segments.end() ? &*next : nullptr;
}

// A loop starts at the segment asked for. Null when the way back goes round without it.
const Segment* FirstOfBelt(const std::vector<Segment>& segments, const Segment& member) {
  const Segment* first = &member;
  // A way back without repeats has no more runs than the list, so a walk that outlasts this bound
  // is going in circles.
  for (std::size_t steps = 0; steps <= segments.size(); ++steps) {
    const Segment* prior = SegmentPriorTo(segments, *first);
    if (!prior) return first;
    if (prior == &member) return prior;
    first = prior;
  }
  return nullptr;
}

// Nothing when the way on goes round without coming back to the first segment.
std::optional<ConveyorBelt> FollowBelt(const std::vector<Segment>& segments, const Segment* first) {
  ConveyorBelt belt;
  // A null `first` skips the loop, so a failed FirstOfBelt ends in the same empty result. If run 1
  // leads to 2, 2 to 3 and 3 back to 2, the belt holds three runs without having returned to 1,
  // and the size test ends the walk.
  for (const Segment* segment = first; segment && belt.segmentList.size() < segments.size();) {
    belt.segmentList.push_back(*segment);
    segment = SegmentAfter(segments, *segment);
    belt.isLoop = segment == first;
    if (!segment || belt.isLoop) return belt;
  }
  return std::nullopt;
}

}  // namespace

bool ConveyorBeltLinearSegment::IsContaining(IntVector2 position) const {
  return std::ranges::count(slotList, position, &SlotDefinition::position) > 0;
}

bool ConveyorBelt::IsContaining(IntVector2 position) const {
  return std::ranges::any_of(segmentList,
                             [position](const Segment& run) { return run.IsContaining(position); });
}

bool ConveyorBelts::IsPartOfConveyor(IntVector2 position) const {
  return std::ranges::any_of(conveyorBeltList,
                             [position](const auto& belt) { return belt.IsContaining(position); });
}

ConveyorBelts LevelDefinition::GetConveyorBelts() const {
  const std::vector<Segment> segments = FindSegments(*this);
  ConveyorBelts belts;
  for (const Segment& segment : segments) {
    // One cell is enough to test, since a belt takes in whole runs.
    if (belts.IsPartOfConveyor(segment.enterSlot().position)) continue;
    if (std::optional<ConveyorBelt> belt = FollowBelt(segments, FirstOfBelt(segments, segment))) {
      belts.conveyorBeltList.push_back(std::move(*belt));
    } else {
      // The run is left out and the others are still tried, so one faulty layout can log this once
      // for each of its runs.
      log::Error("CONVEYOR LIST HAS MULTIPLE ENTRIES");
    }
  }
  return belts;
}

}  // namespace rivetta::NXMatch3
