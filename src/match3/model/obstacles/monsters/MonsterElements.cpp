/*
 * Shuts the cells under each monster, counts the chips it eats and sends it to its goal when it is
 * full. A chip is counted twice on its way: OnStartCollectAnimation when it sets off and
 * OnCollected when it is eaten. The higher count decides whether the monster wants more, while
 * only the eaten chips make it full. Full monsters stay in the list but are no longer hungry.
 */
#include "match3/model/obstacles/monsters/MonsterElements.h"

#include <algorithm>
#include <utility>

#include "engine/scene/GameObject.h"
#include "match3/game/Match3Game.h"
#include "match3/model/board/Slot.h"
#include "match3/model/chips/Chip.h"
#include "match3/model/goals/Match3Goals.h"
#include "match3/model/obstacles/monsters/MonsterElementSlotComponent.h"
#include "match3/view/TransformBehaviour.h"
#include "match3/view/effects/Match3Particles.h"
#include "match3/view/flights/CollectGoalAction.h"
#include "match3/view/obstacles/MonsterElementBehaviour.h"

namespace rivetta::NXMatch3 {

void MonsterElementPieces::Init(Match3Game* game, const MonsterElement& definition) {
  element = definition;
  elementBehaviour = game->CreateMonsterElementBehaviour();
  if (elementBehaviour) {
    elementBehaviour->Init(element);
    elementBehaviour->gameObject().SetLocalPosition(MiddleOfCells(game));
    elementBehaviour->SetCount(element.numberToCollect);
  }

  for (int column = 0; column < element.size.x; ++column) {
    for (int row = 0; row < element.size.y; ++row) {
      // Rows run towards smaller y: a 2 by 2 monster at (2, 5) covers (2, 5), (2, 4), (3, 5) and
      // (3, 4). A position without a cell gets no component.
      Slot* slot = game->GetSlot(element.position + IntVector2{column, -row});
      if (slot)
        slot->AddComponent(slotComponents.emplace_back(std::make_shared<MonsterElementSlotComponent>()));
    }
  }
}

bool MonsterElementPieces::isMoreChipsRequiredToCollect() const {
  // With 5 to collect, 3 eaten and 5 on their way or eaten, the monster asks for no more although
  // it is not full yet. Taking the larger count also covers chips that are eaten without an
  // announced animation.
  return std::max(collectedCount, collectedAnimationsStarted) < element.numberToCollect;
}

void MonsterElementPieces::OnCollected(Match3Game* game) {
  // Chips that arrive after the monster is full are ignored, so the shown count does not go below
  // zero and the monster leaves no more than once.
  if (isCollected()) return;

  ++collectedCount;
  if (elementBehaviour) {
    elementBehaviour->SetCount(element.numberToCollect - collectedCount);
    elementBehaviour->DoEatAnimation();
    game->particles->CreateParticles(LocalPositionOfCenter(game), PositionType::OnDestroyChip, ChipType::Chip,
                                     element.itemColor);
  }
  if (isCollected()) Leave(game);
}

void MonsterElementPieces::Leave(Match3Game* game) {
  CollectGoalAction::CollectGoalParams flight;
  flight.game = game;
  flight.goal = game->goals.GetActiveGoal({ChipType::MonsterBlocker, element.itemColor});
  if (elementBehaviour)
    flight.moveTransform = elementBehaviour->gameObject().GetComponent<TransformBehaviour>();
  // Each cell is noted for the flight before its component is removed. The list holds its own
  // share of the components, so removal does not destroy them during the loop.
  for (const auto& component : slotComponents) {
    flight.otherAffectedSlots.push_back(component->lastConnectedSlot);
    component->RemoveFromGame();
  }
  game->board->actionManager.Start<CollectGoalAction>(std::move(flight));
}

Vec3 MonsterElementPieces::LocalPositionOfCenter(const Match3Game* game) const {
  // The view's own position is used where there is one, so the particles appear at the monster
  // even if it has been moved.
  return elementBehaviour ? elementBehaviour->gameObject().localPosition() : MiddleOfCells(game);
}

Vec3 MonsterElementPieces::MiddleOfCells(const Match3Game* game) const {
  return Lerp(game->LocalPositionOfCenter(element.position),
              game->LocalPositionOfCenter(element.oppositeCornerPosition()), 0.5f);
}

void MonsterElements::Init(Match3Game* game, const LevelDefinition& level) {
  // Adding to the end of a deque leaves the earlier monsters where they are, so pointers to them
  // stay valid; a vector could move them.
  for (const MonsterElement& element : level.monsterElements.elements)
    pieces.emplace_back().Init(game, element);
}

MonsterElementPieces* MonsterElements::GetPieceThatNeedsFeeding(ChipTypeDef chip) {
  if (chip.chipType != ChipType::Chip) return nullptr;
  // Of two hungry monsters of one colour the first gets the chips until enough are on their way to
  // it, and then the second gets its turn.
  const auto hungry =
      std::ranges::find_if(pieces, [&](const auto& piece) { return piece.IsHungryFor(chip.itemColor); });
  return hungry == pieces.end() ? nullptr : &*hungry;
}

bool MonsterElements::IsCompatibleWithPickupGoal(const Slot* slot, ChipTypeDef goal) const {
  if (goal.chipType != ChipType::MonsterBlocker || !slot->chip()) return false;
  return slot->chip()->IsCompatibleWithPickupGoal({ChipType::Chip, goal.itemColor}) &&
         std::ranges::any_of(pieces, [&](const auto& piece) { return piece.IsHungryFor(goal.itemColor); });
}

void MonsterElements::AddToGoalsAtStart(Match3Goals& goals) const {
  // The goal counts monsters, not chips: two red monsters that eat 10 chips each add 2.
  for (const MonsterElementPieces& piece : pieces)
    ++goals.GetChipTypeCounter({ChipType::MonsterBlocker, piece.element.itemColor}).countAtStart;
}

}  // namespace rivetta::NXMatch3
