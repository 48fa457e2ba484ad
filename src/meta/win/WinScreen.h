// The overlay after a won level: the star and the coins, a tap, and their flight into the home screen's
// counters. It is never on the screen stack, and changes no balance: the home screen has paid out already.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/data/Fields.h"
#include "engine/scene/Component.h"
#include "match3/game/sequences/Sequences.h"
#include "meta/currency/UINXParticleCreator.h"

namespace rivetta {

class AlphaGroup;
class Animator;
class CurrencyPanel;
class DecorateRoomScreen;
class Label;
class WinScreenCoins;
class WinScreenStar;

class WinScreen : public Component {
 public:
  // Share it with the level's win sequence, which adds its bonus to the coins.
  struct InitArguments : NXMatch3::WinCoins {
    int64_t previousCoins = 0;
    int64_t previousStars = 0;
    int64_t currentStars = 0;
    int64_t getsStars = 0;
    Action onMiddle;    // at the tap: time to pop the level screen
    Action onComplete;  // when all has landed
    Handle<NXMatch3::Match3Game> game;
    Handle<DecorateRoomScreen> decorateRoomScreen;  // when the rooms won it; not read here
    // Needs a counter for coins and one for stars; their `currencySymbol`s suit the two targets.
    Handle<CurrencyPanel> currencyPanel;
    Handle<GameObject> starRect;
    Handle<GameObject> coinRect;
    std::string prizeSprite = "ui/prizes/star";  // what the stars look like on that screen

    int64_t coinsWon() const { return baseStageWonCoins + additionalCoins; }
    int64_t currentCoins() const { return previousCoins + coinsWon(); }
    void CallOnMiddle() const { Call(onMiddle); }
    void CallOnComplete() const { Call(onComplete); }
  };

  struct Settings {
    float starTravelDuration = 1;
    float starRotationAngle = 760;
    float starEndScale = 0;
    float backgroundFadeOutDuration = 0.5f;
    float coinTravelDuration = 0.75f;
    float coinEndScale = 0;
    int maxCoinsToAnimate = 100;
    RIVETTA_FIELDS(starTravelDuration, starRotationAngle, starEndScale, backgroundFadeOutDuration,
                   coinTravelDuration, coinEndScale, maxCoinsToAnimate)
  };

  static const Settings& settings();

  Handle<Label> getsStarsLabel;
  UINXParticleCreator particles;
  Handle<GameObject> tapContainer;
  std::vector<Handle<AlphaGroup>> thingsTofadeAtEnd;
  std::vector<Handle<GameObject>> thingsToHideAtEnd;
  Handle<WinScreenStar> star;
  Handle<WinScreenCoins> coins;
  Handle<GameObject> normalAnimationContainer;
  Handle<Animator> normalAnimator;
  float minTimeBeforeCanTap = 1;
  // Takes the place of the home screen's counters when the tap leads to a screen that hides them.
  Handle<CurrencyPanel> standInPanel;
  Handle<AlphaGroup> standInGroup;

  void Show(const InitArguments& arguments);
  void Hide();
  CurrencyPanel& currencyPanel() const { return *initArguments.currencyPanel; }

  void OnTap(Action onTap);
  void ButtonCallback_OnTap();
  Routine DoWaitForTap(bool showTapContainer);

  static void SetAlpha(const std::vector<Handle<AlphaGroup>>& groups, float alpha);
  static Routine Fade(std::vector<Handle<AlphaGroup>> groups, float from, float to, float duration);
  static Routine WaitTillStateFinishes(Handle<Animator> animator, std::string stateName);

 private:
  struct TapState {
    bool isTapped = false;
    bool isWaitingForTap = false;
    Action onTap{};

    bool isPending() const { return isWaitingForTap && !isTapped; }
  };

  void Update() override { animationEnum.StepOrClear(); }
  void Init(const InitArguments& arguments);
  void DismissLevel() const;
  Routine DoPlainAnimation();
  void ShowStandIn();
  Routine DoFlights();
  Routine DoDismissStandIn();

  InitArguments initArguments;
  Routine animationEnum;
  TapState tapState;
};

}  // namespace rivetta
