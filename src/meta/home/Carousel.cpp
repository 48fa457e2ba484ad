/*
 * Centres cards by moving the strip that holds them, and plays the change from a passed card to an
 * unlocked one. BuildStrip sizes and fills the strip first; StartChangeSequence then stores a
 * routine that Update steps each frame. Only one sequence is kept at a time, so building or
 * starting again replaces the one that was running.
 */
#include "meta/home/Carousel.h"

#include "app/helpers/NXUtil.h"
#include "engine/core/Frame.h"
#include "engine/scene/RectTransform.h"

namespace rivetta {
namespace {

constexpr float slideDuration = 0.5f;

GameObject& StripOf(const CarouselCard& card) { return *card.gameObject().parent(); }

// Cancels the card's own offset: a card at x = 600 needs the strip at -600. The strip's y and z
// are kept.
Vec3 StripPositionCentering(const CarouselCard& card) {
  Vec3 position = StripOf(card).localPosition();
  position.x = -card.gameObject().localPosition().x;
  return position;
}

}  // namespace

void Carousel::CenterContainerToCenterChild(const CarouselCard* item) {
  if (item) StripOf(*item).SetLocalPosition(StripPositionCentering(*item));
}

Routine Carousel::MoveCenterContainerToCenterChild(Handle<CarouselCard> item, float duration) {
  const Vec3 start = StripOf(*item).localPosition();
  const Vec3 end = StripPositionCentering(*item);
  // Time advances before the position is set, so the last step runs past `duration` and the strip
  // does not stop short. `item` must not be null.
  for (float time = 0; time <= duration;) {
    time += frame::Seconds();
    StripOf(*item).SetLocalPosition(Lerp(start, end, InverseLerp(0, duration, time)));
    co_await nextFrame;
  }
}

std::vector<GameObject*> Carousel::BuildStrip(int count, float margin) {
  // A dropped sequence never reaches its last line, which hides the blocker. The blocker is in
  // this list too, so taps work again.
  NXUtil::Hide(widgetsToHide);
  roomsPool.Clear();
  animationEnumerator = {};

  const Vec2 card = roomsPool.templateSizeDelta();
  const float width =
      spacing * static_cast<float>(count - 1) + card.x * static_cast<float>(count) + 2 * margin;
  roomsPool.parent->rect().SetSizeDelta({width, card.y});

  std::vector<GameObject*> cards;
  for (int i = 0; i < count; ++i) {
    GameObject* object = cards.emplace_back(roomsPool.Next(true));
    // Positions are card centres, measured from the middle of the strip. Three cards of 520 with a
    // spacing of 80 and no margin make a width of 1720 and stand at -600, 0 and 600.
    const float x = card.x / 2 + margin - width / 2 + (card.x + spacing) * static_cast<float>(i);
    object->SetLocalPosition({x, 0, object->localPosition().z});
  }
  roomsPool.HideNotUsed();
  return cards;
}

void Carousel::StartChangeSequence(CarouselCard* passed, CarouselCard* unlocked) {
  animationEnumerator = DoChangeRoomsAnimation(passed, unlocked);
  // Runs the opening part at once, so the blocker is up and the cards show their old states before
  // the next Update.
  animationEnumerator.Step();
}

Routine Carousel::DoChangeRoomsAnimation(Handle<CarouselCard> passed, Handle<CarouselCard> unlocked) {
  NXUtil::Show(stopInteractionWidget);
  // Put back to locked before anything moves, so that the unlocking is seen from its start.
  if (unlocked) unlocked->ShowLocked();

  if (passed) {
    passed->ShowOpenNotPassed();
    CenterContainerToCenterChild(passed);
    co_await nextFrame;
    passed->ShowPassedAnimation();
    for (float time = 0; time <= passed->passAnimationDuration;) {
      time += frame::Seconds();
      co_await nextFrame;
    }
  }

  if (unlocked) {
    // The slide starts from wherever the strip is, which is the passed card if there was one.
    Routine slide = MoveCenterContainerToCenterChild(unlocked, slideDuration);
    co_await slide;
    unlocked->ShowUnlockAnimation();
    Routine unlocking = WaitSeconds(unlocked->unlockAnimationDuration);
    co_await unlocking;
  }
  NXUtil::Hide(stopInteractionWidget);
}

}  // namespace rivetta
