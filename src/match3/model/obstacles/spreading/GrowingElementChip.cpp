/*
 * Counts the hits on the pot and, on the third, picks up to three cells and starts one flower
 * flight for each. A hit comes in through UpdateLevel, which raises the level or calls
 * CreateFlowers and starts again from 0, then brings the view into line. Both the release and
 * RandomDesiredSlot draw on ShuffledCandidates, whose single list is refilled by each call, so a
 * result must be used or copied before the next one.
 */
#include "match3/model/obstacles/spreading/GrowingElementChip.h"

#include <algorithm>
#include <utility>

#include "app/helpers/NXUtil.h"
#include "engine/scene/GameObject.h"
#include "match3/game/Match3Game.h"
#include "match3/model/board/Match3Board.h"
#include "match3/model/board/Slot.h"
#include "match3/model/chips/Chip.h"
#include "match3/view/TransformBehaviour.h"
#include "match3/view/elements/GrowingElementBehaviour.h"
#include "match3/view/flights/AnimateGrowingElementOnChip.h"
#include "match3/view/flights/CollectPointsAction.h"

namespace rivetta::NXMatch3 {
namespace {

// The board's draw may hit an entry that has no colour, such as a bunny.
ItemColor RandomFlowerColor(Match3Board& board) {
  // Exactly one draw is made, whatever comes out; a colourless result is replaced without drawing
  // again.
  const ItemColor drawn = board.RandomColor();
  if (IsOrdinaryColor(drawn)) return drawn;
  return board.availableColors.empty() ? ItemColor::Red : board.availableColors.front();
}

}  // namespace

void GrowingElementChip::UpdateLevel(const SlotDestroyParamsPtr& params) {
  Match3Game& game = *lastConnectedSlot->game;
  // From level 0, the first hit gives 1 and plays sound variant 0, the second gives 2 and plays
  // variant 1, and the third reaches 3, releases the flowers and returns to 0.
  if (++currentLevel < flowersPerRelease) {
    game.Play(SFXType::GrowingElementGrowFlower, currentLevel - 1);
  } else {
    game.Play(SFXType::GrowingElementFinish);
    CreateFlowers();
    currentLevel = 0;
  }
  CollectPointsAction::OnBlockerDestroy(lastConnectedSlot, params.get());
  VisualUpdate();
  // The hit is handled through lastConnectedSlot, which must be set, while slot may be null by
  // now; then there is no wobble, and CreateFlowers sends nothing although the level still resets.
  if (slot) slot->Wobble(&WobbleAnimation::chipWobbleSettings());
}

// The cells picked here settle only how many flowers there are, and their colours. Each flower asks
// for a cell again when it is ready to fly.
void GrowingElementChip::CreateFlowers() {
  if (!slot) return;
  selectedElements.clear();
  // Cells with chips come first, and empty ones only fill what is left: with two chip cells and
  // five empty ones, both chips and one empty cell are chosen. With no candidates at all, no
  // flower starts. SelectUpTo copies the entries, so the second listing may overwrite the first.
  SelectUpTo(PotentialElementToAttach());
  SelectUpTo(PotentialElementToAttachEmptySlots());

  Match3Game* game = slot->game;
  for (int i = 0; i < std::ssize(selectedElements); ++i) {
    // Drawn even when it is not used, so that the level's later draws do not depend on the pick.
    ItemColor color = RandomFlowerColor(*game->board);
    if (const Chip* chip = selectedElements[i].chip) color = chip->itemColor;
    // The pot's own colour, when it has one, wins over both the chip's colour and the drawn one.
    if (isGeneratingSpecificColor()) color = itemColor;

    const GrowingElementBehaviour* view = elementBehaviour();
    AnimateGrowingElementOnChip::InitArguments flower;
    flower.game = game;
    flower.itemColor = color;
    flower.worldPositionStart = view ? view->WorldPositionForElement(i) : Vec3{0};
    flower.forceConvertChip = isGeneratingSpecificColor();
    flower.growingElement = Shared(this);
    game->board->actionManager.Start<AnimateGrowingElementOnChip>(std::move(flower));
  }
}

void GrowingElementChip::SelectUpTo(const std::vector<PotentialElementToReceieve>& candidates) {
  for (const PotentialElementToReceieve& candidate : candidates) {
    if (std::ssize(selectedElements) >= flowersPerRelease) return;
    selectedElements.push_back(candidate);
  }
}

const std::vector<GrowingElementChip::PotentialElementToReceieve>& GrowingElementChip::ShuffledCandidates(
    bool withChip) {
  potentialElements.clear();
  for (Slot* candidate : lastConnectedSlot->board().sortedSlotsUpdateList) {
    Chip* chip = candidate->chip();
    // One pass serves both lists: withChip selects the occupied cells or the empty ones, and the
    // cell itself has the last word on whether it can take a flower.
    if ((chip != nullptr) == withChip && candidate->CanAttachGrowingElement())
      potentialElements.push_back({candidate, chip});
  }
  NXUtil::Shuffle(potentialElements);
  return potentialElements;
}

Slot* GrowingElementChip::RandomDesiredSlot() {
  // The list is already shuffled, so its front is a random pick.
  if (const auto& onChips = PotentialElementToAttach(); !onChips.empty()) return onChips.front().slot;
  const auto& emptySlots = PotentialElementToAttachEmptySlots();
  return emptySlots.empty() ? nullptr : emptySlots.front().slot;
}

void GrowingElementChip::VisualUpdate() {
  GrowingElementBehaviour* view = elementBehaviour();
  if (!view) return;
  view->SetLevel(currentLevel);
  if (currentLevel == 0) {
    view->StopAllAnimations();
  } else {
    // Level 1 starts animation 0 and level 2 starts animation 1; level 0, just after a release,
    // stops them all.
    view->StartAnimationFor(currentLevel - 1);
  }
}

void GrowingElementChip::OnUpdate(float deltaTime) { wobbleAnimation.Update(deltaTime); }

void GrowingElementChip::Wobble(const WobbleAnimation::Settings* settings) {
  if (settings) wobbleAnimation.Init(settings, GetComponentBehaviour<TransformBehaviour>());
}

bool GrowingElementChip::IsCompatibleWithPickupGoal(ChipTypeDef goal) const {
  return goal.chipType == ChipType::GrowingElementPiece;
}

GrowingElementBehaviour* GrowingElementChip::elementBehaviour() const {
  auto* view = GetComponentBehaviour<TransformBehaviour>();
  return view ? view->gameObject().GetComponent<GrowingElementBehaviour>() : nullptr;
}

}  // namespace rivetta::NXMatch3
