/*
 * Classifies a swap by counting the chips that Add has sorted into two lists. The questions about
 * the kind of move are answered from the sizes of those lists and the number of disco balls, so
 * they hold only once both chips have been added.
 */
#include "match3/game/actions/swap/PowerupList.h"

#include <algorithm>

#include "match3/model/chips/Chip.h"

namespace rivetta::NXMatch3 {

void PowerupList::Add(Chip* chip) {
  if (!chip) return;
  if (chip->isPowerup()) powerupList.push_back(chip);
  // Not an else: a chip that passes both tests goes into both lists.
  if (chip->canFormColorMatches()) coloredChips.push_back(chip);
}

bool PowerupList::isMixingDiscoBallWithColorElement() const {
  return CountChipType(ChipType::DiscoBall) == 1 && coloredChips.size() == 1;
}

bool PowerupList::isContainingSingleActivateablePowerup() const {
  // A lone disco ball does not qualify, as it needs a colour chip beside it. Two powerups are a
  // mix instead.
  return powerupList.size() == 1 && CountChipType(ChipType::DiscoBall) == 0;
}

bool PowerupList::isActivatingPowerup() const {
  return isMixingPowerups() || isMixingDiscoBallWithColorElement() || isContainingSingleActivateablePowerup();
}

ItemColor PowerupList::mixingColor() const {
  return coloredChips.empty() ? ItemColor::Unknown : coloredChips.front()->itemColor;
}

int PowerupList::CountChipTypes(ChipType type, ChipType orType) const {
  // CountChipType passes the same type twice; the "or" still counts each chip once.
  return static_cast<int>(std::ranges::count_if(
      powerupList, [&](const Chip* chip) { return chip->chipType == type || chip->chipType == orType; }));
}

Chip* PowerupList::PowerupOfType(ChipType type) const {
  const auto found = std::ranges::find(powerupList, type, &Chip::chipType);
  return found == powerupList.end() ? nullptr : *found;
}

Chip* PowerupList::OtherPowerup(ChipType thanType) const {
  const auto found =
      std::ranges::find_if(powerupList, [&](const Chip* chip) { return chip->chipType != thanType; });
  return found == powerupList.end() ? nullptr : *found;
}

}  // namespace rivetta::NXMatch3
