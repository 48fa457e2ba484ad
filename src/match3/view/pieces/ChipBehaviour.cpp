/*
 * Dresses the cloth in the chip's colour and places the view on the chip's cell. The chip is held
 * weakly, so each use locks it and copes with one that is gone. Once destruction starts,
 * LateUpdate passes the animated scale on, and borrowed particles stay with the view until
 * RemoveFromGame.
 */
#include "match3/view/pieces/ChipBehaviour.h"

#include "app/helpers/NXUtil.h"
#include "engine/animation/Animator.h"
#include "match3/model/board/Slot.h"
#include "match3/model/chips/Chip.h"
#include "match3/view/TransformBehaviour.h"
#include "match3/view/cloth/SquareClothRenderer.h"

namespace rivetta::NXMatch3 {

void ChipBehaviour::Init(Chip* boundChip) {
  chip = Shared(boundChip);
  if (boundChip) Dress(boundChip->itemColor);
  SetFeatherActive(false);
}

void ChipBehaviour::Dress(ItemColor itemColor) {
  if (!clothRenderer) return;
  clothRenderer->SetClothTexture(itemColor);
  clothRenderer->UpdateMaterialSettings();
}

void ChipBehaviour::ChangeClothTexture(ItemColor itemColor) {
  const auto bound = chip.lock();
  // The argument counts only when no live chip is bound; otherwise the chip's own colour wins.
  Dress(bound ? bound->itemColor : itemColor);
  ResetVisually();
}

void ChipBehaviour::ResetVisually() {
  if (const auto bound = chip.lock(); bound && bound->slot)
    SetLocalPosition(bound->slot->localPositionOfCenter());
  // Comes after the move, so that the cloth starts again from where the view now stands. A chip
  // without a slot skips the move but still gets this.
  ResetCloth();
}

void ChipBehaviour::ResetCloth() {
  if (cloth) cloth->Init();
}

void ChipBehaviour::SetHasBounce(bool bounce) {
  if (cloth) cloth->directlyFollow = !bounce;
}

void ChipBehaviour::SetBrightness(float brightness) {
  if (clothRenderer) clothRenderer->SetBrightness(brightness);
}

void ChipBehaviour::SetFeatherActive(bool active) { NXUtil::SetActive(feather, active); }

void ChipBehaviour::StartChipDestroyAnimation(GameObject* particles) {
  if (!chipAnimator) return;
  // Activating this object is also what lets LateUpdate begin to copy the scale.
  chipAnimator->gameObject().SetActive(true);
  if (!particles || !particleParent) return;
  // Kept so that RemoveFromGame can put the particles back where they came from.
  prevParticleParent = particles->parent();
  particlesObject = particles;
  particles->SetParent(particleParent, Keep::WorldPlacement);
}

void ChipBehaviour::LateUpdate() {
  // Until the animator's object is active, the view's scale is left to whoever else sets it.
  if (!chipAnimator || !chipTransform || !chipAnimator->gameObject().activeSelf()) return;
  if (auto* view = gameObject().GetComponent<TransformBehaviour>())
    view->SetLocalScale(chipTransform->localScale());
}

void ChipBehaviour::RemoveFromGame() {
  // Handed back before Destroy, so that the particles do not go down with the view.
  if (particlesObject) particlesObject->SetParent(prevParticleParent, Keep::WorldPlacement);
  Destroy(gameObject());
}

}  // namespace rivetta::NXMatch3
