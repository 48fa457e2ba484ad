/*
 * Pictures a match by sliding the swapped chips, scaling and shaking the matching cells and
 * joining them with bolts. Init creates the bolts and puts the chips back at the start of the
 * slide. Each update moves the chips first and places the bolts on them last. On export the slide
 * is finished and the bolts are handed over.
 */
#include "match3/game/previews/MatchChipAffector.h"

#include <algorithm>

#include "app/helpers/NXUtil.h"
#include "engine/core/Frame.h"
#include "match3/game/Match3Game.h"
#include "match3/game/pieces/ChipViews.h"
#include "match3/game/previews/AffectorSettings.h"
#include "match3/view/effects/LightingBolt.h"

namespace rivetta::NXMatch3 {

bool MatchChipAffector::InitArguments::ShouldIgnore(const Slot* slot) const {
  return std::ranges::find(ignoreSlots, slot) != ignoreSlots.end();
}

void MatchChipAffector::Init(InitArguments initArguments) {
  arguments = std::move(initArguments);
  moveBehaviour = ChipViewIn(arguments.originSlot);
  otherChipMoveBehaviour = ViewOf(arguments.otherChipToMove);

  const bool isPlainSwap = arguments.cameFromPositionSet && !arguments.isCreatingPowerup;
  // Bolts are left out just for a swap that makes no powerup, and then only if the setting asks
  // for it. UpdateSlot takes an empty list as a sign not to tremble.
  if (!isPlainSwap || !SwipeAffector::settings().ignoreBoltsWithoutPowerup) CreateBolts();
  UpdateMoveBehaviour(0);
  PlaceBoltsOnChips();
}

void MatchChipAffector::CreateBolts() {
  Match3Game& game = *arguments.game;
  for (Slot* slot : arguments.matchingSlots) {
    AddBolt(arguments.isCreatingPowerup ? game.CreateLightingBoltPowerup() : game.CreateLightingBoltChip(),
            arguments.originSlot, slot);
    for (IntVector2 direction : IntVector2::upDownLeftRight) {
      Slot* neighbour = game.GetSlot(slot->position + direction);
      // An obstacle beside two cells of the match gets a bolt from each of them.
      if (!neighbour || !neighbour->isDestroyedByMatchingNextTo() || arguments.ShouldIgnore(neighbour))
        continue;
      if (LightingBolt* bolt = AddBolt(game.CreateLightingBoltChip(), slot, neighbour)) bolt->HideParticle();
    }
  }
}

void MatchChipAffector::Update() {
  const auto& settings = SwipeAffector::settings();
  duration += frame::Seconds();
  AdvanceShake(settings);

  const float progress = Progress(duration, settings.moveDuration);
  UpdateMoveBehaviour(settings.moveCurve.Evaluate(progress));

  const bool isStillSliding = arguments.cameFromPositionSet && progress < 1;
  // With offsetTillMoveEnd set, a slide at 0.6 still holds back the trembling and the brightness.
  // A match without a starting position has no slide to wait for.
  const bool isShaking = !(settings.offsetTillMoveEnd && isStillSliding);
  for (Slot* slot : arguments.matchingSlots) UpdateSlot(*slot, isShaking);
  if (isShaking) SetBrightness(settings.brightness);
  PlaceBoltsOnChips();
}

void MatchChipAffector::UpdateSlot(Slot& slot, bool isShaking) {
  const auto& settings = SwipeAffector::settings();
  const Slot& origin = *arguments.originSlot;
  const float scale = arguments.isCreatingPowerup ? settings.createPowerupScale : settings.upScale;
  slot.offsetScale = {scale, scale, 1};

  // A cell with suspended gravity is scaled but not moved, and neither is the origin of a new
  // powerup, towards which the other cells are pulled.
  if (slot.isSlotGravitySuspended() || (arguments.isCreatingPowerup && &slot == &origin)) {
    slot.offsetPosition = {};
    return;
  }
  if (arguments.isCreatingPowerup) {
    const Vec3 inwards = origin.localPositionOfCenter() - slot.localPositionOfCenter();
    // Normalising makes the pull equally long for near and far cells.
    slot.offsetPosition = Normalized(inwards) * settings.pullOffset;
  }
  if (isShaking && !bolts.empty()) slot.offsetPosition += ShakeOffset(slot, origin, settings);
}

// The bolts wait for the sliding chips to arrive.
void MatchChipAffector::UpdateMoveBehaviour(float progress) {
  if (arguments.cameFromPositionSet) {
    const Vec3 from = arguments.game->LocalPositionOfCenter(arguments.cameFromPosition);
    const Vec3 to = arguments.originSlot->localPositionOfCenter();
    if (moveBehaviour) moveBehaviour->SetLocalPosition(Lerp(from, to, progress));
    if (otherChipMoveBehaviour) otherChipMoveBehaviour->SetLocalPosition(Lerp(to, from, progress));
  }
  // During updates `progress` is the value of moveCurve, so the curve has to reach 1 before the
  // bolts of a sliding match show.
  for (const auto& bolt : bolts) NXUtil::SetActive(bolt, !arguments.cameFromPositionSet || progress >= 1);
}

void MatchChipAffector::PlaceBoltsOnChips() {
  for (const auto& bolt : bolts) {
    if (bolt) bolt->SetPositionFromChips();
  }
}

void MatchChipAffector::SetBrightness(float brightness) {
  for (const Slot* slot : arguments.matchingSlots) {
    if (TransformBehaviour* view = ChipViewIn(slot)) view->SetBrightness(brightness);
  }
}

void MatchChipAffector::Clear() {
  ChipAffectorBase::Clear();
  for (Slot* slot : arguments.matchingSlots) Reset(*slot);
  SetBrightness(1);
}

void MatchChipAffector::GiveLightingBoltsTo(Bolts& list) {
  list.insert(list.end(), bolts.begin(), bolts.end());
  // Emptied so that Clear does not remove bolts that have been given away.
  bolts.clear();
}

void MatchChipAffector::AddToInputAffectorExport(InputAffectorExport& affectorExport) {
  if (!arguments.originSlot) return;
  SetBrightness(1);
  // Comes before the export because it also switches on the bolts, and it reaches just those still
  // in `bolts`.
  UpdateMoveBehaviour(1);
  ExportBolts(affectorExport, arguments.originSlot);
}

}  // namespace rivetta::NXMatch3
