/*
 * Sets a chip up for its kind, ties it to the goals that want it and drives it each frame while it
 * is in a slot. A frame runs the idle jump, passes scale, offset and goal state to the view, and
 * then lets the chip travel; a falling pickup that has reached an exit is collected at the end of
 * it. Goals are looked up through lastConnectedSlot, which still names a cell after the chip has
 * left its slot.
 */
#include "match3/model/chips/Chip.h"

#include "match3/game/Match3Game.h"
#include "match3/model/board/Slot.h"
#include "match3/model/obstacles/monsters/MonsterElements.h"
#include "match3/model/settings/Match3Settings.h"
#include "match3/view/TransformBehaviour.h"

namespace rivetta::NXMatch3 {
namespace {

// Null for the kinds that sit still.
ChipJumpBehaviour::Settings Match3Settings::*JumpSettingsOf(ChipType type) {
  switch (type) {
    case ChipType::BunnyChip:
    case ChipType::CookiePickup:
    case ChipType::FallingGingerbreadMan:
    case ChipType::MoreMovesChip: return &Match3Settings::chipJumpSettings;
    case ChipType::Bomb: return &Match3Settings::bombJumpSettings;
    case ChipType::HorizontalRocket: return &Match3Settings::horizontalRocketJumpSettings;
    case ChipType::VerticalRocket: return &Match3Settings::verticalRocketJumpSettings;
    case ChipType::DiscoBall: return &Match3Settings::discoBallJumpSettings;
    case ChipType::SeekingMissle: return &Match3Settings::seekingMissleJumpSettings;
    default: return nullptr;
  }
}

}  // namespace

void Chip::Init(ChipType type, ItemColor color) {
  chipType = type;
  itemColor = color;
  const auto jumpSettings = JumpSettingsOf(type);
  // A second Init replaces the jump behaviour, or drops it when the new kind sits still.
  jumpBehaviour =
      jumpSettings ? std::make_unique<ChipJumpBehaviour>(Match3Settings::instance().*jumpSettings) : nullptr;
}

// Must not be called while lastConnectedSlot is null. isPartOfActiveGoal and
// pieceThatWillBeFedThisPiece test for that first; ownGoal does not, and leaves it to its callers.
Match3Game& Chip::game() const { return *lastConnectedSlot->game; }

bool Chip::isPartOfActiveGoal() const {
  return lastConnectedSlot && ((!hasGrowingElement && pieceThatWillBeFedThisPiece()) || ownGoal());
}

MonsterElementPieces* Chip::pieceThatWillBeFedThisPiece() const {
  return lastConnectedSlot ? game().board->monsterElements.GetPieceThatNeedsFeeding(goalKey()) : nullptr;
}

GoalBase* Chip::ownGoal() const { return game().goals.GetActiveGoal(goalKey()); }

GoalBase* Chip::flowerGoal() const {
  return hasGrowingElement ? game().goals.GetActiveGoal({ChipType::GrowingElementPiece, itemColor}) : nullptr;
}

void Chip::AttachGrowingElement(TransformBehaviour* flower) {
  growingElementGraphics = flower;
  hasGrowingElement = true;
  // The flag is already set here, so a flower without a view still counts for flowerGoal and still
  // keeps a second flower off the chip.
  if (!flower) return;
  if (auto* view = GetComponentBehaviour<TransformBehaviour>()) view->AddChild(flower);
  flower->SetLocalScale(Vec3{1});
  flower->SetLocalPosition(Vec3{0});
}

void Chip::DestroyGrowingElement() {
  if (growingElementGraphics) growingElementGraphics->ForceRemoveFromGame();
  growingElementGraphics = nullptr;
  hasGrowingElement = false;
}

bool Chip::isPlaceBubbleSuspended() const { return chipType != ChipType::Chip && chipType != ChipType::Bomb; }

void Chip::AddToGoalsAtStart(Match3Goals& goals) { ++goals.GetChipTypeCounter(goalKey()).countAtStart; }

bool Chip::IsCompatibleWithPickupGoal(ChipTypeDef chipTypeDef) const {
  // A chip with a flower fits two goals: the flower piece of its colour and its own kind.
  if (hasGrowingElement && chipTypeDef.IsEqual({ChipType::GrowingElementPiece, itemColor})) return true;
  return chipTypeDef.IsEqual(goalKey());
}

void Chip::OnUpdate(float deltaTime) {
  if (!slot) return;
  if (auto* view = GetComponentBehaviour<TransformBehaviour>()) {
    if (jumpBehaviour) jumpBehaviour->Update(slot->board(), *view, deltaTime);
    UpdateView(*view);
  }
  wobbleAnimation.Update(deltaTime);
  // When Travel returns false, the slot is not notified and the exit is not checked in this frame.
  if (!Travel(deltaTime)) return;

  slot->OnSlotComponentMadeATransformChange(this);
  if (isFallingPickupElement() && slot->isExitForFallingChip && !slot->isSlotGravitySuspended()) {
    // Has to stay the last step, because it takes the chip out of the slot that the lines above
    // rely on.
    DoDestroyFallingPickupElement();
  }
}

void Chip::UpdateView(TransformBehaviour& view) const {
  const GeneralSettings& settings = Match3Settings::instance().generalSettings;
  float scale = isPowerup()         ? settings.bombScaleMult
                : isPickupElement() ? settings.pickupScaleMult
                                    : settings.chipScaleMult;
  // The factors multiply: 0.9 for the kind and 0.8 for the trap give 0.72. The chip leaves itself
  // out of the question, so suspending gravity on its own account does not shrink it.
  if (slot->isSlotGravitySuspendedByComponentOtherThan(this)) scale *= settings.trapScaleMult;

  view.SetPartOfGoalActive(isPartOfActiveGoal());
  view.SetSlotOffsetPosition(slot->offsetPosition);
  view.SetSlotLocalScale(slot->offsetScale * Vec3{scale, scale, 1});
}

void Chip::Wobble(const WobbleAnimation::Settings* settings) {
  if (settings) wobbleAnimation.Init(settings, GetComponentBehaviour<TransformBehaviour>());
}

void Chip::OnAddedToSlot(Slot* /*addedTo*/) {
  if (auto* view = GetComponentBehaviour<TransformBehaviour>())
    view->SetPartOfGoalActive(isPartOfActiveGoal());
}

}  // namespace rivetta::NXMatch3
