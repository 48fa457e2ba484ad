/*
 * Splits a level's buried pictures by their anchor and passes board events to those listed here.
 * Init lists a piece for an anchor off the belts, and otherwise has the game attach the picture to
 * the anchor's cell. Updates and broken slates go to the listed pieces, which call back into
 * Remove once they are uncovered, while the list is still being walked.
 */
#include "match3/model/obstacles/buried/BurriedElements.h"

#include <algorithm>

#include "match3/game/Match3Game.h"
#include "match3/model/board/Slot.h"
#include "match3/model/goals/Match3Goals.h"
#include "match3/model/level/ConveyorBelts.h"
#include "match3/model/level/LevelDefinition.h"
#include "match3/model/obstacles/buried/BurriedElementPiece.h"

namespace rivetta::NXMatch3 {

// The piece being visited may take itself out of the list.
template <class Visit>
void BurriedElements::ForEachPiece(Visit visit) {
  // The shared copy keeps a piece alive through its own removal. The index moves on only if that
  // piece is still in place: when B leaves A, B, C, C slides to index 1 and is visited next.
  for (std::size_t i = 0; i < elementPieces.size();) {
    const auto piece = elementPieces[i];
    visit(*piece);
    if (i < elementPieces.size() && elementPieces[i] == piece) ++i;
  }
}

void BurriedElements::Init(Match3Game* game, const LevelDefinition& level) {
  const ConveyorBelts belts = level.GetConveyorBelts();
  for (const BurriedElement& element : level.burriedElements.elements) {
    if (!belts.IsPartOfConveyor(element.position)) {
      // The piece keeps this raw pointer for Remove, so the list's owner must not move.
      elementPieces.emplace_back(std::make_shared<BurriedElementPiece>())->Init(game, this, element);
    } else if (Slot* anchor = game->GetSlot(element.position)) {
      game->AddBurriedElementSlot(anchor, element);
    }
  }
}

void BurriedElements::Update(float deltaTime) {
  ForEachPiece([&](BurriedElementPiece& piece) { piece.Update(deltaTime); });
}

void BurriedElements::OnSlateDestroyed(Slot* slot, const SlotDestroyParams* params) {
  ForEachPiece([&](BurriedElementPiece& piece) { piece.OnSlateDestroyed(slot, params); });
}

bool BurriedElements::ContainsPosition(IntVector2 position) const {
  return std::ranges::any_of(elementPieces,
                             [&](const auto& piece) { return piece->ContainsPosition(position); });
}

bool BurriedElements::IsCompatibleWithPickupGoal(const Slot* slot, ChipTypeDef goal) const {
  return goal.chipType == ChipType::BurriedElement &&
         std::ranges::any_of(
             elementPieces, [&](const auto& piece) { return piece->IsCompatibleWithPickupGoal(slot, goal); });
}

void BurriedElements::AddToGoalsAtStart(Match3Goals& goals) const {
  // Pictures on belts are not counted here; they add themselves.
  goals.GetChipTypeCounter({ChipType::BurriedElement}).countAtStart += static_cast<int>(elementPieces.size());
}

void BurriedElements::Remove(const BurriedElementPiece* piece) {
  std::erase_if(elementPieces, [&](const auto& listed) { return listed.get() == piece; });
}

void BurriedElements::WobbleAll() {
  for (const auto& piece : elementPieces) piece->Wobble(&WobbleAnimation::chipWobbleSettings());
}

}  // namespace rivetta::NXMatch3
