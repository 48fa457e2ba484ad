/*
 * Throws a chip outwards from a blast. Init fixes the start and end of the flight and makes the
 * particles at once, and Pose then moves and shrinks the view between those points as
 * VanishAction::Run advances.
 */
#include "match3/game/actions/destroy/DestroyChipActionExplosion.h"

#include "match3/game/Match3Game.h"
#include "match3/game/pieces/ChipViews.h"
#include "match3/model/board/Slot.h"
#include "match3/model/chips/Chip.h"
#include "match3/model/obstacles/lights/LightSlotComponent.h"
#include "match3/model/settings/Match3Settings.h"
#include "match3/view/TransformBehaviour.h"
#include "match3/view/effects/Match3Particles.h"

namespace rivetta::NXMatch3 {

const DestroyChipActionExplosion::Settings& DestroyChipActionExplosion::settings() {
  return Match3Settings::instance().Get<Settings>("destroyChipActionExplosionSettings");
}

void DestroyChipActionExplosion::Init(const std::shared_ptr<Chip>& piece, Slot* cell,
                                      IntVector2 bombOriginPostion,
                                      const SlotDestroyParamsPtr& destroyParams) {
  const Settings& blast = settings();
  Begin(piece, cell, blast);
  cell->light()->AddLight(blast.lightIntensity);

  // The cell centre serves as a fallback for a chip without a view. A view replaces it with the
  // place where the piece is drawn, so that a chip in motion does not jump.
  startPosition = piece->lastConnectedSlot->localPositionOfCenter();
  if (TransformBehaviour* view = ViewOf(piece.get())) {
    view->SetSortingLayer(blast.sorting);
    startPosition = view->localPosition();
  }
  const Vec2 direction =
      Normalized(Vec2(startPosition - cell->game->LocalPositionOfCenter(bombOriginPostion)));
  // A piece at (3, 0) with the blast at (1, 0) gets the direction (1, 0), and a distance of 10
  // sends it to (13, 0).
  endPosition = startPosition + Vec3(direction, 0) * blast.distance;

  if (!blast.useParticles) return;
  using enum PositionType;
  if (destroyParams && destroyParams->bombType == ChipType::DiscoBall) {
    cell->game->particles->CreateParticles(cell, OnDestroyChipDiscoBomb);
  } else {
    cell->game->particles->CreateParticles(piece.get(), OnDestroyChipExplosion, piece->chipType,
                                           piece->itemColor);
  }
}

void DestroyChipActionExplosion::Pose(TransformBehaviour& view, float progress) const {
  const Settings& blast = settings();
  const float thrown = blast.animationCurve.Evaluate(progress);
  // The end is fixed at 0: from a scale of 2, a curve value of 0.25 gives 1.5.
  const float scale =
      LerpUnclamped(blast.fromScale, 0, blast.useScaleCurve ? blast.scaleCurve.Evaluate(progress) : thrown);
  if (view.scalerTransform) view.scalerTransform->SetLocalScale(FlatScale(scale));
  view.SetLocalPosition(LerpUnclamped(startPosition, endPosition, thrown));
}

}  // namespace rivetta::NXMatch3
