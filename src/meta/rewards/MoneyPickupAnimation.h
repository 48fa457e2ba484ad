// Pops a reward up as a group of stars and a group of coins, which bob until a tap sends them to their
// counters.
#pragma once

#include <vector>

#include "app/helpers/ComponentPool.h"
#include "engine/core/Curve.h"
#include "engine/core/Signal.h"
#include "engine/data/Fields.h"
#include "engine/scene/Component.h"
#include "meta/rewards/MoneyPickupAnimationMoney.h"

namespace rivetta {

class MoneyPickupAnimation : public Component {
 public:
  struct Settings {
    float inAnimationDuration = 1;
    float totalDelayForInAnimationIndexes = 0.5f;
    Curve inScaleCurve;
    float startScale = 0;
    Vec3 randomRange{0};
    float travelDuration = 0.75f;
    float totalDelayForIndexes = 1;
    Curve travelCurve;
    float travelEndScale = 0;
    Curve travelScaleCurve;
    float bobDuration = 1;
    float bobScale = 1.1f;
    Curve bobCurve;
    int numberOfCoins = 10;
    int numberOfStars = 10;  // also what the first win of a stage pays
    RIVETTA_FIELDS(inAnimationDuration, totalDelayForInAnimationIndexes, inScaleCurve, startScale,
                   randomRange, travelDuration, totalDelayForIndexes, travelCurve, travelEndScale,
                   travelScaleCurve, bobDuration, bobScale, bobCurve, numberOfCoins, numberOfStars)
  };

  struct ShowParams {
    int numberOfCoins = 0;
    int numberOfStars = 0;
    Handle<GameObject> starDestinationTransform{};
    Handle<GameObject> coinDestinationTransform{};
    Action onComplete{};
  };

  // One group to pop up.
  struct ElementDefinition {
    MoneyPickupAnimationMoney::Style style{};
    int count = 0;
  };

  static const Settings& settings();

  ComponentPool coinPool;
  Handle<GameObject> coinSpawnOrigin;  // the groups rise from the component's own origin
  float elementWith = 200;

  void Show(ShowParams params);
  // Counts once, and only when every group has popped up.
  void Callback_OnClick();
  void TravelToAnimation() { animationEnumerator = DoTravelToAnimation(); }

 private:
  void Update() override { animationEnumerator.StepOrClear(); }
  // How long a group has been under way, when all of them share `totalDelay`.
  float TimeOf(const MoneyPickupAnimationMoney& group, float time, float totalDelay) const;
  // Both answer whether every group is through.
  bool PoseArrival(float time) const;
  bool PoseFlight(float time, Vec3 starEnd, Vec3 coinEnd) const;
  Routine DoInAnimation();
  Routine DoTravelToAnimation();

  ShowParams showParams;
  std::vector<Handle<MoneyPickupAnimationMoney>> moneyElements;
  bool isInAnimationComplete = false;
  bool isInTranslateAnimation = false;
  Routine animationEnumerator;
  std::vector<ElementDefinition> elements;
};

class Json;
class ReadContext;
// As any record, but stars below zero are bad data: a first win would take them.
void ReadValue(const Json& json, MoneyPickupAnimation::Settings& settings, const ReadContext& at);

}  // namespace rivetta
