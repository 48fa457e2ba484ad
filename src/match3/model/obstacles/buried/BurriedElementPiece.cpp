/*
 * Keeps a picture buried until no cell of its rectangle hides it, then hands it to the action that
 * collects it. The regular update and a breaking slate both end in OnSlateDestroyed, and whichever
 * finds the picture uncovered first takes it off the shared list. Init has to come first, as it
 * sets the game and the list that the other steps use.
 */
#include "match3/model/obstacles/buried/BurriedElementPiece.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "match3/game/Match3Game.h"
#include "match3/model/board/Slot.h"
#include "match3/model/obstacles/buried/BurriedElements.h"
#include "match3/model/settings/Match3Settings.h"
#include "match3/view/TransformBehaviour.h"
#include "match3/view/flights/CollectBurriedElementAction.h"
#include "match3/view/obstacles/BurriedElementBehaviour.h"

namespace rivetta::NXMatch3 {

const BurriedElementPiece::Settings& BurriedElementPiece::settings() {
  return Match3Settings::instance().Get<Settings>("burriedElementPieceSettings");
}

bool BurriedElementPiece::IsSlotBlocking(const Slot* slot) {
  return slot && slot->isBlockingBurriedElement() && slot->totalBlockerLevel() > 0;
}

void BurriedElementPiece::Init(Match3Game* owner, BurriedElements* elements,
                               const BurriedElement& definition) {
  game = owner;
  burriedElements = elements;
  elementDefinition = definition;
  burriedElementBehaviour = game->CreateBurriedElement();
  if (!burriedElementBehaviour) return;

  burriedElementBehaviour->Init(definition);
  GameObject& picture = burriedElementBehaviour->gameObject();
  picture.SetActive(true);
  // Halfway between the centres of the two corner cells: for corners in columns 2 and 3, that is
  // the border between them.
  picture.SetLocalPosition(Lerp(game->LocalPositionOfCenter(definition.position),
                                game->LocalPositionOfCenter(definition.oppositeCornerPosition()), 0.5f));
  SetColor(settings().colorWhenBurried);
}

void BurriedElementPiece::Update(float deltaTime) {
  // Checks the cover even when no slate reported a break. Without a cell or parameters, no cell is
  // locked and the explosion centre is zero.
  OnSlateDestroyed(nullptr, nullptr);
  wobbleAnimation.Update(deltaTime);
}

bool BurriedElementPiece::isCovered() const {
  const IntVector2 anchor = elementDefinition.position;
  const IntVector2 corner = elementDefinition.oppositeCornerPosition();
  // The opposite corner may lie on either side of the anchor. Anchor (3, 1) with corner (2, 2)
  // checks x 2 to 3 and y 1 to 2, ends included.
  for (int x = std::min(anchor.x, corner.x); x <= std::max(anchor.x, corner.x); ++x) {
    for (int y = std::min(anchor.y, corner.y); y <= std::max(anchor.y, corner.y); ++y) {
      if (IsSlotBlocking(game->GetSlot({x, y}))) return true;
    }
  }
  return false;
}

void BurriedElementPiece::OnSlateDestroyed(Slot* destroyedSlot, const SlotDestroyParams* params) {
  if (isCovered()) return;

  // Taken before the piece leaves the list, whose reference may be the last one; the action
  // receives this one.
  const auto self = shared_from_this();
  SetColor(settings().colorWhenDugOut);
  RemoveFromElements();
  game->board->actionManager.Start<CollectBurriedElementAction>(
      CollectBurriedElementAction::CollectGoalParams{
          .goal = game->goals.GetActiveGoal({ChipType::BurriedElement}),
          .game = game,
          .burriedElement = self,
          .slotToLock = destroyedSlot,
          .explosionCentre = params ? params->explosionCentre : IntVector2::zero});
}

bool BurriedElementPiece::IsCompatibleWithPickupGoal(const Slot* slot, ChipTypeDef goal) const {
  return goal.chipType == ChipType::BurriedElement && slot && ContainsPosition(slot->position) &&
         IsSlotBlocking(slot);
}

void BurriedElementPiece::Wobble(const WobbleAnimation::Settings* wobbleSettings) {
  // A wobble that is still running is left to finish, not restarted.
  if (wobbleSettings && !wobbleAnimation.isActive())
    wobbleAnimation.Init(wobbleSettings, transformBehaviour());
}

void BurriedElementPiece::SetColor(Color color) {
  if (TransformBehaviour* view = transformBehaviour()) view->SetColor(color);
}

void BurriedElementPiece::RemoveFromElements() { burriedElements->Remove(this); }

void BurriedElementPiece::RemoveFromGame() {
  if (burriedElementBehaviour) burriedElementBehaviour->RemoveFromGame();
  // Comes last, because dropping the list's reference may destroy this piece.
  RemoveFromElements();
}

TransformBehaviour* BurriedElementPiece::transformBehaviour() const {
  return burriedElementBehaviour ? burriedElementBehaviour->gameObject().GetComponent<TransformBehaviour>()
                                 : nullptr;
}

}  // namespace rivetta::NXMatch3
