/*
 * Turns the swiped cells into chip affectors that picture their effects, and then drives those as
 * a group. Init takes back the previous preview, stores the cells and picks at most one branch for
 * each. After that, frame updates, lock changes and clearing are passed on to the whole group,
 * while the minimum duration is worked out from the stored cells and the settings. When the move
 * is made, the affectors add their bolts and actions to its export and are handed over with them.
 */
#include "match3/game/previews/CompositeAffector.h"

#include <algorithm>

#include "engine/core/Frame.h"
#include "match3/game/Match3Game.h"
#include "match3/game/input/PlayerInputSettings.h"
#include "match3/game/previews/AffectorSettings.h"
#include "match3/game/previews/CombineChipAffectors.h"
#include "match3/game/previews/DiscoChipAffector.h"
#include "match3/game/previews/DiscoChipCombineWithPowerupAffector.h"
#include "match3/game/previews/MatchChipAffector.h"
#include "match3/game/previews/MixClass.h"
#include "match3/game/previews/ReachChipAffectors.h"
#include "match3/model/matching/Island.h"

namespace rivetta::NXMatch3 {

namespace {

using Blast = BombChipAffector::PowerupType;

// The first case that fits wins, so the order matters. A swiped disco ball keeps its own minimum
// even in a mix, and a swiped bomb in a mix is held for the mix time even with bomb lighting
// disabled. A plain chip with neither partner nor match asks for no wait.
float MinDurationFor(const CompositeAffector::SwipedSlot& swiped) {
  const auto& swipe = SwipeAffector::settings();
  if (swiped.chipType() == ChipType::DiscoBall) return DiscoBallAffector::settings().minDuration;
  if (swiped.isMix()) return swipe.minAffectorDurationMix;
  if (swiped.chipType() == ChipType::Bomb && PlayerInputSettings::current().disableBombLighting) return 0;
  if (swiped.isPowerup()) return SeekingMissleAffector::settings().minAffectorDuration;
  if (!swiped.isMatching()) return 0;
  return swiped.isCreatingPowerup ? swipe.minAffectorDurationPowerup : swipe.minAffectorDuration;
}

}  // namespace

bool CompositeAffector::SwipedSlot::isPowerup() const { return slot->chip() && slot->chip()->isPowerup(); }

ChipType CompositeAffector::SwipedSlot::chipType() const {
  return slot->chip() ? slot->chip()->chipType : ChipType::Unknown;
}

void CompositeAffector::SwipedSlot::SetMatch(const Island* island) {
  matchingSlots.clear();
  if (island) matchingSlots = island->allSlots();
  isCreatingPowerup = island && island->isCreatingPowerup();
}

void CompositeAffector::SwipedSlot::SetOtherChipMatch(const Slot* otherSlot, const Island* otherIsland) {
  // A chip with a match of its own is left out, so that this preview does not slide it as well.
  if (otherSlot && !otherIsland) otherChipToMove = otherSlot->chip();
}

template <class Affector, class... Arguments>
void CompositeAffector::Add(Arguments&&... arguments) {
  auto affector = std::make_shared<Affector>();
  affector->Init(std::forward<Arguments>(arguments)...);
  chipAffectors.push_back(std::move(affector));
}

void CompositeAffector::Init(Match3Game& level, std::vector<SwipedSlot> swiped) {
  // The old affectors have to give back their locks and cell offsets before new ones write to the
  // board.
  Clear();
  game = &level;
  swipedSlots = std::move(swiped);
  for (const SwipedSlot& each : swipedSlots) {
    // A disco combine has a partner cell and so counts as a mix too, and a mix can start from a
    // powerup, so the narrower case is tested first.
    if (each.isDiscoCombine) {
      Add<DiscoChipAffector>(each.slot, each.mixSlot, level);
    } else if (each.isMix()) {
      PreviewMix(each.slot, each.mixSlot);
    } else if (each.isPowerup()) {
      PreviewPowerup(each.slot, each.chipType());
    } else if (each.isMatching()) {
      PreviewMatch(each);
    }
  }
}

void CompositeAffector::PreviewMix(Slot* slot, Slot* mixSlot) {
  Add<CombineChipAffectors>(slot, mixSlot, *game);

  const MixClass mix(*slot, *mixSlot);
  const int rockets = mix.CountOfType(ChipType::HorizontalRocket, ChipType::VerticalRocket);
  const int bombs = mix.CountOfType(ChipType::Bomb);
  // Exactly one ball is required: two balls fit none of the branches and show just the lean. The
  // cells come from the mix and not from the arguments, so the bolts start at the ball whichever
  // of the two was swiped.
  if (mix.CountOfType(ChipType::DiscoBall) == 1) {
    const Chip* other = mix.GetOtherChip(ChipType::DiscoBall);
    Add<DiscoChipCombineWithPowerupAffector>(
        mix.GetChip(ChipType::DiscoBall)->slot, other->slot, other->chipType, *game,
        game->SlotsThatCanParticipateInDiscoBallAffectedArea(game->BestItemColorForDiscoBomb(true), true));
  } else if (rockets == 2) {
    Add<PowerCrossChipAffector>(mixSlot, *game, 0);
  } else if (rockets == 1 && bombs == 1) {
    Add<PowerCrossChipAffector>(mixSlot, *game, 1);
  } else if (bombs == 2) {
    Add<BombChipAffector>(mixSlot, *game, 3, false, Blast::Block);
  } else if (mix.CountOfType(ChipType::SeekingMissle) == 1) {
    // Reached by a missile with one rocket or one bomb, since either alone fails the tests above.
    // Two missiles get no blast.
    Add<BombChipAffector>(mixSlot, *game, 1, true, Blast::Seeking);
  }
}

void CompositeAffector::PreviewPowerup(Slot* slot, ChipType chipType) {
  switch (chipType) {
    case ChipType::SeekingMissle: return Add<BombChipAffector>(slot, *game, 1, true, Blast::Seeking);
    case ChipType::Bomb: return Add<BombChipAffector>(slot, *game, 2, false, Blast::Bomb);
    case ChipType::VerticalRocket: return Add<LineChipAffector>(slot, *game, IntVector2::up);
    case ChipType::HorizontalRocket: return Add<LineChipAffector>(slot, *game, IntVector2::right);
    default: return;
  }
}

void CompositeAffector::PreviewMatch(const SwipedSlot& swiped) {
  // Gathers the cells of all swiped matches, not just this one, so that no obstacle bolt is aimed
  // at a neighbour that is part of a match itself.
  std::vector<Slot*> ignoreSlots;
  for (const SwipedSlot& each : swipedSlots) {
    ignoreSlots.push_back(each.slot);
    ignoreSlots.insert(ignoreSlots.end(), each.matchingSlots.begin(), each.matchingSlots.end());
  }
  Add<MatchChipAffector>(MatchChipAffector::InitArguments{.cameFromPositionSet = true,
                                                          .cameFromPosition = swiped.cameFromPosition,
                                                          .otherChipToMove = swiped.otherChipToMove,
                                                          .game = game,
                                                          .originSlot = swiped.slot,
                                                          .isCreatingPowerup = swiped.isCreatingPowerup,
                                                          .matchingSlots = swiped.matchingSlots,
                                                          .ignoreSlots = std::move(ignoreSlots)});
}

bool CompositeAffector::canFinish() const {
  return AffectorBase::canFinish() && std::ranges::all_of(chipAffectors, &ChipAffectorBase::canFinish);
}

bool CompositeAffector::wantsToEnd() const {
  const auto& settings = SwipeAffector::settings();
  // The duration has to exceed the limit, not just equal it, and one mix among the cells lifts the
  // limit for the whole move.
  return settings.hasMaxAffectorDuration && affectorDuration > settings.maxMaxAffectorDuration &&
         std::ranges::none_of(swipedSlots, &SwipedSlot::isMix);
}

float CompositeAffector::minAffectorDuration() const {
  // Minimums of 0.2 and 0.5 seconds give 0.5, and a move without cells gives 0.
  float longest = 0;
  for (const SwipedSlot& swiped : swipedSlots) longest = std::max(longest, MinDurationFor(swiped));
  return longest;
}

void CompositeAffector::ReleaseLocks() {
  for (const auto& affector : chipAffectors) affector->ReleaseLocks();
}

void CompositeAffector::ApplyLocks() {
  for (const auto& affector : chipAffectors) affector->ApplyLocks();
}

void CompositeAffector::Clear() {
  affectorDuration = 0;
  for (const auto& affector : chipAffectors) affector->Clear();
  chipAffectors.clear();
}

void CompositeAffector::OnUpdate(Vec3 /*currentPosition*/) {
  affectorDuration += frame::Seconds();
  for (const auto& affector : chipAffectors) affector->Update();
}

void CompositeAffector::AddToSwitchSlotArguments(SwitchSlotsArguments& arguments) {
  AffectorBase::AddToSwitchSlotArguments(arguments);
  // The chip affectors pass on their bolts through the export instead of this list.
  arguments.bolts.clear();
  for (const auto& affector : chipAffectors) {
    affector->AddToInputAffectorExport(*arguments.affectorExport());
    arguments.affectorExport()->AddChipAffector(affector);
  }
}

}  // namespace rivetta::NXMatch3
