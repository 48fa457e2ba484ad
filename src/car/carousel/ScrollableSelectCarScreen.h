// The carousel in which the player picks a car; its cards shrink away from the centre. After a car is
// completed it shows that one being passed and the next being unlocked.
#pragma once

#include <optional>
#include <vector>

#include "car/catalogue/CarsDB.h"
#include "meta/home/Carousel.h"

namespace rivetta {

class ScrollView;

class ScrollableSelectCarScreenButton : public CarouselCard {
 public:
  const CarsDB::Car* car = nullptr;

  void Init(const CarsDB::Car& shownCar);
  // Only developer mode opens a locked car.
  void Callback_OnClick() override;
};

class ScrollableSelectCarScreen : public Carousel {
 public:
  struct ChangeCarArguments {
    const CarsDB::Car* passedCar = nullptr;
    const CarsDB::Car* unlockedCar = nullptr;
  };

  Handle<ScrollView> scrollRect;
  Handle<GameObject> mainTransform;  // the cards shrink over its width

  // The arguments count for this one opening.
  void Show(ChangeCarArguments arguments);
  // Null when no card shows it.
  ScrollableSelectCarScreenButton* GetButton(const CarsDB::Car* car) const;

 private:
  void OnEnable() override;
  void LateUpdate() override;

  std::vector<Handle<ScrollableSelectCarScreenButton>> btns;
  std::optional<ChangeCarArguments> changeCarArguments;
};

}  // namespace rivetta
