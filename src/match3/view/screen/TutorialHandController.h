// The hand that shows a gesture: it comes down on one point of its parent's space and glides to another, or
// only taps where the two are the same.
#pragma once

#include <vector>

#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "engine/data/Fields.h"
#include "engine/scene/Component.h"

namespace rivetta {
class AlphaGroup;
class Trail;
}  // namespace rivetta

namespace rivetta::NXMatch3 {

class TutorialHandController : public Component {
 public:
  struct Settings {
    float scaleHandFrom = 2;
    float scaleHandTo = 1;
    float alphaHandFrom = 0;
    float alphaHandTo = 1;
    float scaleInDuration = 0.5f;
    Curve scaleInCurve;
    float delayAfterScale = 0;
    float moveDuration = 2;
    Curve moveCurve;
    float waitOnDestination = 0;
    float fromAlphaMove = 1;
    float toAlphaMove = 1;
    RIVETTA_FIELDS(scaleHandFrom, scaleHandTo, alphaHandFrom, alphaHandTo, scaleInDuration, scaleInCurve,
                   delayAfterScale, moveDuration, moveCurve, waitOnDestination, fromAlphaMove, toAlphaMove)
  };

  struct InitArguments {
    Vec3 startLocalPosition{};
    Vec3 endLocalPosition{};
    bool repeat = false;
    Settings settings{};
    const Settings& settngs() const { return settings; }
  };

  // For a long drag, a swipe between two cells, and a tap.
  static const Settings& tutorialHandSettings();
  static const Settings& tutorialSwipeSettings();
  static const Settings& tutorialTouchSettings();

  void Show(InitArguments arguments);
  void Hide();

  std::vector<Handle<GameObject>> widgetsToHide;
  Handle<GameObject> handContainer;
  Handle<Trail> trail;
  Handle<AlphaGroup> handAlpha;

 private:
  void Update() override { animation.Step(); }

  Routine DoAnimation();
  Routine DoScaleIn();
  Routine DoMove();

  InitArguments initArguments;
  Routine animation;
};

// A hidden hand whose space is that of `parent`.
TutorialHandController& AddTutorialHand(GameObject& parent);

}  // namespace rivetta::NXMatch3
