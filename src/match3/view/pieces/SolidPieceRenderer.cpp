/*
 * Shows and turns the object for a chip type. The overload that takes a chip also binds it weakly
 * and applies the box setting; the one that takes a type leaves the binding as it was.
 * ResetVisually needs a bound chip to know its cell.
 */
#include "match3/view/pieces/SolidPieceRenderer.h"

#include "app/helpers/NXUtil.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "match3/model/board/Slot.h"
#include "match3/model/chips/Chip.h"
#include "match3/model/settings/Match3Settings.h"

namespace rivetta::NXMatch3 {

void SolidPieceRenderer::Init(Chip* boundChip) {
  // The chip is read at once, so it must not be null.
  Init(boundChip->chipType);
  chip = Shared(boundChip);
  UpdateLook();
}

void SolidPieceRenderer::Init(ChipType chipType) {
  const ChipTypeSettings* selected = nullptr;
  for (const ChipTypeSettings& entry : chipTypeSettings) {
    NXUtil::SetActive(entry.obj, entry.chipType == chipType);
    // The last entry of a type wins, and its rotation is the one used.
    if (entry.chipType == chipType) selected = &entry;
  }
  if (!selected || !selected->obj) return;
  // Entries may share an object, which a later one has then hidden.
  selected->obj->SetActive(true);
  selected->obj->SetLocalRotation(Euler(selected->rotation));
}

void SolidPieceRenderer::UpdateLook() {
  const auto* colorSet = Match3Settings::instance().GetColorSettings();
  // With no colour set, the boxes stay as they were.
  if (!colorSet) return;
  for (SpriteRenderer* box : boxSprites) NXUtil::SetActive(box, colorSet->hasBoxes);
}

void SolidPieceRenderer::ResetVisually() {
  const auto bound = chip.lock();
  // A chip that is gone or has no slot leaves the view where it stands.
  if (bound && bound->slot) gameObject().SetLocalPosition(bound->slot->localPositionOfCenter());
}

void SolidPieceRenderer::RemoveFromGame() { Destroy(gameObject()); }

}  // namespace rivetta::NXMatch3
