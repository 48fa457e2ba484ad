/*
 * Opens and closes the small menu with the exit button. The state changes at once while paired in
 * and out animations catch up, so a press in mid-animation simply reverses it.
 */
#include "match3/view/screen/GameScreenMenu.h"

#include "app/helpers/NXUtil.h"
#include "app/sound/NXSoundSystem.h"
#include "meta/currency/CurrencyItemAnimation.h"

namespace rivetta::NXMatch3 {

namespace {

constexpr float staggerSeconds = 0.15f;

void Replace(CurrencyItemAnimation& running, CurrencyItemAnimation& next, float delay) {
  // Both animations drive the same object, so the running one must stop before the other starts.
  running.Stop();
  next.Init();
  next.Play(delay, {});
}

}  // namespace

void GameScreenMenu::ButtonCallback_OnMenuButtonClicked() {
  if (state_ == State::Closed) {
    Show();
    NXSoundSystem::Play(SFXType::ButtonPress);
  } else {
    Hide();
    NXSoundSystem::Play(SFXType::CancelPress);
  }
}

void GameScreenMenu::Show() {
  state_ = State::Open;
  Replace(*backgroundOutAnimation, *backgroundInAnimation, 0);
  // The button follows the shade by 0.15 seconds; Hide turns this order round.
  Replace(*exitButtonOutAnimation, *exitButtonInAnimation, staggerSeconds);
  NXUtil::Show(backgroundButton);
}

void GameScreenMenu::Hide() {
  state_ = State::Closed;
  Replace(*backgroundInAnimation, *backgroundOutAnimation, staggerSeconds);
  Replace(*exitButtonInAnimation, *exitButtonOutAnimation, 0);
  NXUtil::Hide(backgroundButton);
}

void GameScreenMenu::OnEnable() {
  // A menu that was hidden while open comes back closed.
  state_ = State::Closed;
  for (const auto& animation :
       {backgroundInAnimation, backgroundOutAnimation, exitButtonInAnimation, exitButtonOutAnimation}) {
    animation->Stop();
  }
  backgroundInAnimation->Init();
  exitButtonInAnimation->Init();
  NXUtil::Hide(backgroundButton);
}

}  // namespace rivetta::NXMatch3
