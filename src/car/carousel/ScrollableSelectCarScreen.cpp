/*
 * Rebuilds the strip each time the screen is enabled, one card for each playable car, then either
 * plays the passed-and-unlocked sequence or centres the active car. The request for that sequence
 * waits in changeCarArguments between Show and OnEnable, which empties it. From then on LateUpdate
 * rescales the cards from where the scrolling has put them.
 */
#include "car/carousel/ScrollableSelectCarScreen.h"

#include <cmath>
#include <utility>

#include "app/navigation/NavigationManager.h"
#include "engine/platform/Platform.h"
#include "engine/ui/ScrollView.h"

namespace rivetta {

void ScrollableSelectCarScreenButton::Init(const CarsDB::Car& shownCar) {
  car = &shownCar;
  ShowState(car->isPassed(), car->isLocked());
  ShowContent(car->displayName, car->description, car->cardSprite);
}

void ScrollableSelectCarScreenButton::Callback_OnClick() {
  Choose(car->name, CarsDB::instance()->IndexOf(car), car->isOpen() || Platform::current().isDeveloperMode());
}

void ScrollableSelectCarScreen::Show(ChangeCarArguments arguments) {
  // Stored before the push, so that an OnEnable run by it already finds them.
  changeCarArguments = arguments;
  NavigationManager::instance()->Push(this);
}

ScrollableSelectCarScreenButton* ScrollableSelectCarScreen::GetButton(const CarsDB::Car* car) const {
  for (ScrollableSelectCarScreenButton* card : btns) {
    if (card->car == car) return card;
  }
  return nullptr;
}

void ScrollableSelectCarScreen::OnEnable() {
  CarsDB* catalogue = CarsDB::instance();
  if (!catalogue) return;
  const std::vector<CarsDB::Car*> cars = catalogue->cars();
  // Room for the first and the last card to reach the centre.
  const float margin = (gameObject().rect().size().x - roomsPool.templateWidth()) / 2;

  btns.clear();
  for (const GameObject* card : BuildStrip(static_cast<int>(cars.size()), margin)) {
    // The list was just cleared and grows by one per pass, so its size is the index of this card's
    // car.
    const CarsDB::Car& car = *cars[btns.size()];
    btns.emplace_back(card->GetComponent<ScrollableSelectCarScreenButton>())->Init(car);
  }

  if (const auto change = std::exchange(changeCarArguments, std::nullopt)) {
    StartChangeSequence(GetButton(change->passedCar), GetButton(change->unlockedCar));
  } else {
    CenterContainerToCenterChild(GetButton(catalogue->Active()));
  }
}

void ScrollableSelectCarScreen::LateUpdate() {
  const float width = mainTransform->rect().size().x;
  for (const ScrollableSelectCarScreenButton* card : btns) {
    const float offCenter =
        std::abs(scrollRect->gameObject().InverseTransformPoint(card->gameObject().position()).x);
    // With a width of 400, a card 100 off the centre keeps its full size, one at 250 gets 0.75 and
    // one at 400 gets half.
    card->gameObject().SetLocalScale(Vec3(Lerp(1, 0.5f, InverseLerp(width / 4, width, offCenter))));
  }
}

}  // namespace rivetta
