/*
 * Shows the coins won and sends a stream of pooled coins to the screen's coin counter. DoMoveCoins
 * prepares the coins and the routines that fly them, then steps those together until the last has
 * landed. Init must come first, since it stores the screen through which the counter is reached.
 */
#include "meta/win/WinScreenCoins.h"

#include <algorithm>
#include <ranges>

#include "app/helpers/EnumeratorsList.h"
#include "app/helpers/NXUtil.h"
#include "app/sound/NXSoundSystem.h"
#include "engine/core/Frame.h"
#include "engine/scene/GameObject.h"
#include "meta/currency/CurrencyPanel.h"
#include "meta/win/WinScreen.h"

namespace rivetta {

void WinScreenCoins::Init(int64_t wonCoins, WinScreen& screen) {
  winScreen = screen;
  NXUtil::SetActive(this, wonCoins > 0);
  coinsPool.Clear();
  coinsPool.HideNotUsed();
  NXUtil::ChangeText(coinsLabel, wonCoins);
  NXUtil::Show(coinImage);
}

CurrencyDisplay& WinScreenCoins::counter() const { return *winScreen->currencyPanel().coinsDisplay(); }

Routine WinScreenCoins::DoMoveCoins(int count, Handle<GameObject> destination, int64_t startCoins,
                                    int64_t endCoins) {
  if (count <= 0) co_return;
  counter().DisplayCount(startCoins);
  const Vec3 end{Vec2(coinsPool.parent->InverseTransformPoint(destination->position())), 0};
  coinsPool.Clear();
  for (int i = 0; i < count; ++i) NXUtil::Hide(coinsPool.Next());

  const WinScreen::Settings& settings = WinScreen::settings();
  // Spaces the launches so that the stream fits within the star's flight. With 1 s for the star,
  // 0.4 s for a coin and 6 coins, they leave 0.1 s apart, and the last lands at about 0.9 s.
  const float interval =
      std::max(0.0f, settings.starTravelDuration - settings.coinTravelDuration) / static_cast<float>(count);
  enumList.Clear();
  float delay = 0;
  for (float launched = 0; const Handle<GameObject>& coin : coinsPool.usedObjects | std::views::reverse) {
    const float share = InverseLerp(0, static_cast<float>(count - 1), launched++);
    // From 100 to 200 with 5 coins, the landings show 100, 125, 150, 175 and 200.
    const float shown = Lerp(static_cast<float>(startCoins), static_cast<float>(endCoins), share);
    enumList.Add(DoMoveCoin(coin, end, delay, static_cast<int64_t>(shown)));
    delay += interval;
  }
  while (enumList.Update()) co_await nextFrame;
  // Sets the exact total, which the float arithmetic above can round once it passes 16,777,216.
  counter().DisplayCount(endCoins);
}

Routine WinScreenCoins::DoMoveCoin(Handle<GameObject> coin, Vec3 destinationLocalPosition, float delay,
                                   int64_t coinCount) {
  Routine wait = WaitSeconds(delay);
  co_await wait;
  NXUtil::Show(coin);
  const WinScreen::Settings& settings = WinScreen::settings();
  // The last step overshoots the duration and is clamped to 1, so the coin ends exactly on its
  // target.
  for (float time = 0; time <= settings.coinTravelDuration;) {
    time += frame::Seconds();
    const float t = Clamp01(time / settings.coinTravelDuration);
    coin->SetLocalPosition(destinationLocalPosition * t);
    coin->SetLocalScale(Vec3{Lerp(1, settings.coinEndScale, t)});
    co_await nextFrame;
  }
  NXSoundSystem::Play(SFXType::RecieveCoin);
  counter().ShowShineParticle();
  counter().DisplayCount(coinCount);
  NXUtil::Hide(coin);
}

}  // namespace rivetta
