/*
 * Asks the wallet about each available part until one is affordable, and shows one of two opposite
 * sets of objects by the answer. HideAnimation can then override part of that result.
 */
#include "car/tasks/TasksButton.h"

#include <algorithm>

#include "app/helpers/NXUtil.h"
#include "car/catalogue/CarScene.h"
#include "car/model/CarModel.h"
#include "car/model/CarModelPart.h"
#include "match3/model/level/Match3StagesDB.h"
#include "services/storage/NXPlayerSettings.h"

namespace rivetta {

void TasksButton::Show(const CarScene& scene) {
  constexpr int stagesOfABeginner = 2;
  const bool isAnyAffordable =
      std::ranges::any_of(scene.carModel->AvailablePartsAsTasks(), [](const CarModelPart* part) {
        return NXPlayerSettings::instance().walletManager.CanBuyItemWithPrice(part->partInfo.currencyPrice());
      });
  const bool isBeginner = NXMatch3::Match3StagesDB::instance()->stagesPassed() < stagesOfABeginner;

  NXUtil::SetActive(animationTransform, isAnyAffordable);
  // The arrow needs both: with one stage passed and an affordable part it shows, with two stages
  // passed it does not.
  NXUtil::SetActive(arrowAnimationTransform, isAnyAffordable && isBeginner);
  NXUtil::SetActive(canNotBuyTransform, !isAnyAffordable);
  NXUtil::SetActive(activePlayButtonVersion, !isAnyAffordable);
  NXUtil::SetActive(nonActivePlayButtonVersion, isAnyAffordable);
  // Has to come last, since the lines above would show the animation again. The two play button
  // versions keep what they were given.
  if (alwaysHideAnimation) HideAnimation();
}

void TasksButton::HideAnimation() {
  NXUtil::Hide(animationTransform);
  NXUtil::Hide(arrowAnimationTransform);
  NXUtil::Show(canNotBuyTransform);
}

}  // namespace rivetta
