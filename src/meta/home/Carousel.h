// What the screens for choosing a room and a car share: a strip of cards, and the sequence in which one card
// is stamped as passed and the next is unlocked. Taps are blocked for as long as that runs.
#pragma once

#include <vector>

#include "app/helpers/ComponentPool.h"
#include "app/navigation/UILayer.h"
#include "engine/core/Routine.h"
#include "meta/home/CarouselCard.h"

namespace rivetta {

class Carousel : public UILayer {
 public:
  std::vector<Handle<GameObject>> widgetsToHide;
  Handle<GameObject> stopInteractionWidget;
  // Its parent is the strip.
  ComponentPool roomsPool;
  float spacing = 80;

  static void CenterContainerToCenterChild(const CarouselCard* item);
  static Routine MoveCenterContainerToCenterChild(Handle<CarouselCard> item, float duration);

 protected:
  void Update() override { animationEnumerator.Step(); }

  // Lines up `count` cards for the caller to fill, with `margin` at both ends, and drops a running sequence.
  std::vector<GameObject*> BuildStrip(int count, float margin = 0);
  // Either card may be null.
  void StartChangeSequence(CarouselCard* passed, CarouselCard* unlocked);

 private:
  Routine DoChangeRoomsAnimation(Handle<CarouselCard> passed, Handle<CarouselCard> unlocked);

  Routine animationEnumerator;
};

}  // namespace rivetta
