/*
 * Adds a second stage to the timed bolts of the base class. Init prepares hidden bolts from each
 * target to the obstacles around it, and the arrival at a target shows the ones stored under the
 * same index. They are in the base class's list as well, which is how Clear removes them.
 */
#include "match3/game/previews/DiscoChipAffector.h"

#include "app/helpers/NXUtil.h"
#include "match3/game/Match3Game.h"
#include "match3/model/board/Slot.h"
#include "match3/model/chips/Chip.h"
#include "match3/view/effects/LightingBolt.h"

namespace rivetta::NXMatch3 {

// The input's lock keeps the swiped chip out of the targets; it is added as `otherSlot`.
void DiscoChipAffector::Init(Slot* origin, Slot* colorSlot, Match3Game& level) {
  // Set before the other Init runs, because Begin reads it when it builds the bolt list.
  otherSlot = colorSlot;
  const ItemColor itemColor = colorSlot->chip()->itemColor;
  Init(origin, level, level.SlotsThatCanParticipateInDiscoBallAffectedArea(itemColor, false), itemColor);
}

void DiscoChipAffector::Init(Slot* origin, Match3Game& level, const std::vector<Slot*>& slots,
                             ItemColor itemColor) {
  Begin(level, origin, slots);
  neighbourBolts.clear();
  for (const BoltSlot& target : boltSlots) {
    // A list is added even for a cell without obstacles, so that the indices stay equal to those
    // of `boltSlots`.
    Bolts& onward = neighbourBolts.emplace_back();
    for (IntVector2 direction : IntVector2::upDownLeftRight) {
      Slot* neighbour = level.GetSlot(target.slot->position + direction);
      if (!neighbour || !neighbour->isDestroyedByMatchingNextTo()) continue;
      LightingBolt* bolt = AddBolt(level.CreateLightingBoltChip(), target.slot, neighbour);
      if (!bolt) continue;
      bolt->SetPositionFromSlots();
      bolt->HideParticle();
      NXUtil::Hide(bolt);
      onward.emplace_back(bolt);
    }
  }
  ShowSaucer(ChipType::Chip, itemColor);
  level.Play(SFXType::DiscoBallElectricity);
}

void DiscoChipAffector::OnBoltArrived(std::size_t index) {
  for (const auto& bolt : neighbourBolts[index]) NXUtil::Show(bolt);
}

}  // namespace rivetta::NXMatch3
