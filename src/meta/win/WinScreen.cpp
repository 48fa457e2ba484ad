/*
 * Runs the overlay after a win as one routine that Update steps. Show resets the screen and starts
 * DoPlainAnimation, which waits for a tap, calls onMiddle, sends the star and coins to their
 * counters, hides the screen and calls onComplete. The steps share initArguments, whose targets
 * ShowStandIn may replace on the way. The button callback reaches the waiting routine only through
 * tapState.
 */
#include "meta/win/WinScreen.h"

#include <algorithm>
#include <utility>

#include "app/helpers/EnumeratorsList.h"
#include "app/helpers/NXUtil.h"
#include "app/sound/NXSoundSystem.h"
#include "engine/animation/Animator.h"
#include "engine/core/Frame.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "match3/game/Match3Game.h"
#include "match3/model/settings/Match3Settings.h"
#include "match3/view/screen/GameScreen.h"
#include "meta/currency/CurrencyPanel.h"
#include "meta/win/WinScreenCoins.h"
#include "meta/win/WinScreenStar.h"

namespace rivetta {

const WinScreen::Settings& WinScreen::settings() {
  return NXMatch3::Match3Settings::instance().Get<Settings>("winScreenSettings");
}

void WinScreen::Show(const InitArguments& arguments) {
  NXUtil::Show(this);
  Init(arguments);
}

void WinScreen::Hide() { NXUtil::Hide(this); }

void WinScreen::Init(const InitArguments& arguments) {
  tapState = {};
  initArguments = arguments;
  NXUtil::Hide(tapContainer);
  standInPanel->Hide();
  NXUtil::ChangeText(getsStarsLabel, arguments.getsStars);
  // The number appears only from two stars up.
  NXUtil::SetActive(getsStarsLabel, arguments.getsStars > 1);
  DismissLevel();
  SetAlpha(thingsTofadeAtEnd, 1);
  star->image->SetSprite(Sprite::Find(arguments.prizeSprite));
  star->Show(*this);
  coins->Init(arguments.coinsWon(), *this);
  particles.DestroyCreatedObjects();
  animationEnum = DoPlainAnimation();
  // The first step is taken here, so the sound and the containers hidden by an earlier run do not
  // wait for the next Update.
  animationEnum.Step();
}

void WinScreen::DismissLevel() const {
  NXMatch3::Match3Game* game = initArguments.game;
  if (!game) return;
  game->StartWinScreenBoardAnimation();
  // Any other kind of game screen is left as it is.
  if (auto* screen = dynamic_cast<NXMatch3::GameScreen*>(game->gameScreen)) screen->HideVisibleObjects();
  game->SuspendGameSounds();
}

Routine WinScreen::DoPlainAnimation() {
  NXSoundSystem::Play(SFXType::WinScreenStart);
  NXUtil::Show(thingsToHideAtEnd);
  NXUtil::Show(normalAnimationContainer);
  // Taps during this wait do nothing, since Init cleared tapState and it is not pending until
  // DoWaitForTap.
  Routine admire = WaitSeconds(minTimeBeforeCanTap);
  co_await admire;
  Routine tap = DoWaitForTap(true);
  co_await tap;
  normalAnimator->Stop();
  initArguments.CallOnMiddle();
  // Asked only after onMiddle, because that callback may change the screen and with it whether the
  // counters are visible.
  if (!currencyPanel().gameObject().activeInHierarchy()) ShowStandIn();
  Routine flights = DoFlights();
  co_await flights;
  Routine dismissal = DoDismissStandIn();
  co_await dismissal;
  Hide();
  initArguments.CallOnComplete();
}

void WinScreen::ShowStandIn() {
  standInPanel->gameObject().SetPosition(currencyPanel().gameObject().position());
  standInPanel->Show();
  NXUtil::SetAlpha(standInGroup.get(), 1);
  // In the garage, stars look like cash.
  GameObject& starSymbol = *standInPanel->starsDisplay()->currencySymbol;
  // Takes the sprite from the old target, so it has to run before starRect is replaced.
  if (const auto* shown = initArguments.starRect->GetComponent<Image>())
    NXUtil::SetSprite(starSymbol.GetComponent<Image>(), shown->sprite());
  initArguments.currencyPanel = standInPanel;
  initArguments.starRect = starSymbol;
  initArguments.coinRect = standInPanel->coinsDisplay()->currencySymbol;
}

Routine WinScreen::DoFlights() {
  const InitArguments& won = initArguments;
  currencyPanel().starsDisplay()->DisplayCount(won.previousStars);
  currencyPanel().coinsDisplay()->DisplayCount(won.previousCoins);
  NXUtil::Hide(thingsToHideAtEnd);
  // With a limit of 100, a win of 250 coins sends 100 and a win of 40 sends 40. The counter's
  // totals are passed separately and are not limited. The minimum is taken in 64 bits, before the
  // cast.
  const auto flyingCoins = static_cast<int>(std::min<int64_t>(won.coinsWon(), settings().maxCoinsToAnimate));
  EnumeratorsList flights;
  // The fade and both flights go on together, and the loop below lasts until the list has
  // finished.
  flights.Add(Fade(thingsTofadeAtEnd, 1, 0, settings().backgroundFadeOutDuration))
      .Add(star->DoMoveTo(won.starRect))
      .Add(coins->DoMoveCoins(flyingCoins, won.coinRect, won.previousCoins, won.currentCoins()));
  while (flights.Update()) co_await nextFrame;
  currencyPanel().starsDisplay()->InitWithDisplayCurrency();
}

Routine WinScreen::DoDismissStandIn() {
  constexpr float timeToRead = 0.5f, timeToFade = 0.25f;
  // The panel is active only if ShowStandIn was needed; with the real counters there is nothing to
  // fade.
  if (!standInPanel->gameObject().activeSelf()) co_return;
  // Clears away the tap container and the star, so that the counters can be read for half a second
  // before they fade.
  NXUtil::Hide(tapContainer);
  NXUtil::Hide(star);
  Routine read = WaitSeconds(timeToRead);
  co_await read;
  Routine fade = Fade({standInGroup}, 1, 0, timeToFade);
  co_await fade;
}

// Waits for a tap with an action instead of a routine. It shares tapState with DoWaitForTap, so
// whichever is called later replaces the other's wait.
void WinScreen::OnTap(Action onTap) {
  tapState = {.isWaitingForTap = true, .onTap = std::move(onTap)};
  NXUtil::Show(tapContainer);
}

void WinScreen::ButtonCallback_OnTap() {
  if (!tapState.isPending()) return;
  // Marked before the action runs, so that another tap in the meantime finds nothing pending.
  tapState.isTapped = true;
  Call(tapState.onTap);
}

Routine WinScreen::DoWaitForTap(bool showTapContainer) {
  tapState = {.isWaitingForTap = true};
  NXUtil::SetActive(tapContainer, showTapContainer);
  while (tapState.isPending()) co_await nextFrame;
}

void WinScreen::SetAlpha(const std::vector<Handle<AlphaGroup>>& groups, float alpha) {
  for (AlphaGroup* group : groups) NXUtil::SetAlpha(group, alpha);
}

// The groups are taken by value because a coroutine keeps such parameters across its waits; a
// reference to a temporary list, as DoDismissStandIn passes, would dangle.
Routine WinScreen::Fade(std::vector<Handle<AlphaGroup>> groups, float from, float to, float duration) {
  for (float time = 0; time <= duration;) {
    // Time advances before the alpha is set, so the last step is always past the end: at 0.1
    // seconds a frame and a duration of 0.25, the ratios are 0.4, 0.8 and 1.2.
    time += frame::Seconds();
    SetAlpha(groups, Lerp(from, to, time / duration));
    co_await nextFrame;
  }
}

// An empty animator handle ends the wait at once. The name is a copy for the same reason as the
// groups in Fade.
Routine WinScreen::WaitTillStateFinishes(Handle<Animator> animator, std::string stateName) {
  while (animator && !animator->HasFinished(stateName)) co_await nextFrame;
}

}  // namespace rivetta
