/*
 * Presents a list of gifts, and grants it if the caller has not. `Show` stores the arguments and
 * pushes the screen, `OnEnable` settles the granting before the tiles are built, and `Init` lays
 * them out and starts `InAnimation`, which `Update` then steps through both taps to the end.
 */
#include "meta/gifts/GiftBoxScreen.h"

#include <utility>

#include "app/dialogs/UIWaitForTap.h"
#include "app/helpers/NXUtil.h"
#include "app/navigation/NavigationManager.h"
#include "app/sound/NXSoundSystem.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "meta/gifts/GiftBoxScreenGiftItem.h"

namespace rivetta {

namespace {

GiftsDefinition SampleGifts() {
  using NXMatch3::BoosterType;
  using NXMatch3::PowerupType;
  return {{Gift::CreateCoins(1000), Gift::CreatePowerup(PowerupType::Hammer, 2),
           Gift::CreatePowerup(PowerupType::PowerHammer, 3), Gift::CreateBooster(BoosterType::BombBooster, 4),
           Gift::CreateBooster(BoosterType::DiscoBooster, 5),
           Gift::CreateBooster(BoosterType::VerticalRocketBooster, 6), Gift::CreateStars(2),
           Gift::CreateEnergy(1)}};
}

}  // namespace

void GiftBoxScreen::Show(ShowArguments arguments) {
  // Read before `arguments` is moved from; both members are set before `Push`, as `OnEnable`
  // relies on them.
  isGranted = arguments.isGiven;
  showArguments = std::move(arguments);
  NavigationManager::instance()->Push(this);
}

void GiftBoxScreen::OnEnable() {
  if (!showArguments.giftsDefinition) showArguments.giftsDefinition = SampleGifts();
  // The exchange leaves the flag true, so another enabling without a new `Show` grants nothing
  // more.
  if (!std::exchange(isGranted, true)) showArguments.giftsDefinition->ConsumeGift();
  Init();
}

void GiftBoxScreen::Init() {
  NXUtil::ChangeText(titleText, showArguments.title);
  NXUtil::Hide(widgetsToHide);
  waitForTap->Hide();

  const std::vector<Gift>& gifts = showArguments.giftsDefinition->gifts;
  const float step = giftItemPool.templateWidth() + padding;
  // Centres the row: three tiles with a step of 100 stand at -100, 0 and 100. The count becomes a
  // float before the subtraction, so an empty list does not wrap round.
  float x = -step * (static_cast<float>(gifts.size()) - 1) / 2;
  giftItemPool.Clear();
  for (const Gift& gift : gifts) {
    auto& tile = *giftItemPool.Next<GiftBoxScreenGiftItem>();
    tile.Init(gift);
    tile.gameObject().SetLocalPosition({x, 0, 0});
    x += step;
  }
  giftItemPool.HideNotUsed();

  animation = InAnimation();
  // Stepped at once, so the routine does not wait for the next `Update` to move on.
  animation.Step();
}

Routine GiftBoxScreen::InAnimation() {
  NXUtil::Show(giftBoxContainer);
  NXSoundSystem::Play(SFXType::GiftPresented);
  // Also ends when the animator is in some other state, so a name that does not match skips the
  // wait.
  while (giftBoxAnimator->currentState() == giftBoxInAnimationName && giftBoxAnimator->normalizedTime() < 1)
    co_await nextFrame;
  Routine tapToOpen = waitForTap->DoWaitForTap();
  co_await tapToOpen;

  NXUtil::Hide(giftBoxContainer);
  NXUtil::Show(openContainer);
  NXSoundSystem::Play(SFXType::GiftOpen);
  Routine tapToLeave = waitForTap->DoWaitForTap();
  co_await tapToLeave;

  NXSoundSystem::Play(SFXType::FlyIn);
  if (showArguments.onComplete) {
    Call(showArguments.onComplete);
  } else {
    NavigationManager::instance()->Pop();
  }
}

}  // namespace rivetta
