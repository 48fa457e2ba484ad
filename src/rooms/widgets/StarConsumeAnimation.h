// The star that flies from the counter into a bought object and bursts there, as the object grows into place.
#pragma once

#include "engine/core/Curve.h"
#include "engine/core/Signal.h"
#include "engine/data/Fields.h"
#include "engine/scene/Component.h"

namespace rivetta {

class AlphaGroup;
class DecorateRoomSceneVisualItem;
class DecorateRoomScreen;
class Image;

// The moving part of the flight. Its alpha group sits on the star's own object, so Pose scales and
// fades that object as a whole.
class StarConsumeAnimationStar : public Component {
 public:
  Handle<Image> whiteOutImage;
  Handle<AlphaGroup> mainGroup;

  void Pose(float scale, float alpha);
};

class StarConsumeAnimation : public Component {
 public:
  struct Settings {
    // Factors on the star's local scale. The burst continues from moveEndScale to endScale.
    float moveStartScale = 0, moveEndScale = 0;
    float moveDuration = 0;
    float animationDelayDuration = 0;  // before the object grows
    // The flight fades from 1 to this value, and the burst from this value to 0.
    float moveEndAlpha = 0;
    Curve moveCurve;
    float endScale = 0;
    float scaleDuration = 0;
    float whiteoutAlphaEnd = 1;
    Curve scaleCurve;
    RIVETTA_FIELDS(moveStartScale, moveEndScale, moveDuration, animationDelayDuration, moveEndAlpha,
                   moveCurve, endScale, scaleDuration, whiteoutAlphaEnd, scaleCurve)
  };

  // Kept in a member because the routine still needs the callback after many frames, when the
  // arguments of Show are gone.
  struct InitParams {
    Handle<const DecorateRoomScreen> screen;
    Handle<const DecorateRoomSceneVisualItem> visualItem;
    Action onEnd;
  };

  static const Settings& settings();

  Handle<StarConsumeAnimationStar> star;
  // Its position is read once, as a flight starts.
  Handle<GameObject> originStarTransform;

  void Show(const DecorateRoomScreen& screen, const DecorateRoomSceneVisualItem& visualItem,
            Action onEnd = {});

 private:
  void Update() override { animationEnumerator.StepOrClear(); }

  Routine DoAnimation();

  InitParams initParams;
  Routine animationEnumerator;
};

}  // namespace rivetta
