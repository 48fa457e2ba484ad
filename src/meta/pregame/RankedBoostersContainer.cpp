/*
 * Shows the one slot that belongs to the streak level and fills it from the gift for that level.
 * Without a gift the slot still appears, with the pictures it already had.
 */
#include "meta/pregame/RankedBoostersContainer.h"

#include <algorithm>

#include "app/helpers/NXUtil.h"
#include "meta/gifts/GiftsDefinitionDB.h"
#include "meta/pregame/DisplaySprite.h"

namespace rivetta {

void RankedBoostersContainer::Booster::SetImages(const std::vector<NXMatch3::BoosterConfig>& earned) const {
  for (std::size_t i = 0; i < std::min(images.size(), earned.size()); ++i)
    ShowDisplaySprite(images[i], earned[i].chipType());
}

void RankedBoostersContainer::Init(int rankLevel) {
  NXUtil::SetActive(mainContainer, rankLevel > 0);
  const GiftsDefinitionDB* gifts = GiftsDefinitionDB::instance();
  const auto* gift = gifts ? gifts->buildupBooster.GetBoosterGiftForLevel(rankLevel) : nullptr;
  for (int level = 0; const Booster& slot : boosters) {
    // `level` is raised before the comparison, so the first slot stands for level 1.
    const bool isReached = ++level == rankLevel;
    NXUtil::SetActive(slot.container, isReached);
    if (isReached && gift) slot.SetImages(gift->boosterConfig);
  }
}

}  // namespace rivetta
