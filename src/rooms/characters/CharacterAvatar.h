// One 3-D character of a room. It plays one animation at a time, turns its head towards a target on top of
// whatever its clip does, speaks through a bubble of the decorating screen and keeps its shadow on the floor.
// While its object is hidden nothing moves on, so a running animation does not end.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Curve.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "rooms/characters/CharacterAnimationRun.h"

namespace rivetta {

class Animator;
class CharacterSpeachBubble;
class DecoratingScene;
class RoomSceneRenderObject;
class VisualObjectBehaviour;

class CharacterAvatar : public Component {
 public:
  // Only the animation, the additional time and `onComplete` are acted on; the rest is kept with the run.
  struct ChangeAnimationArguments {
    const CharacterAnimation* animation = nullptr;
    bool useFadeInOut = false;
    float initialDelay = 0;
    Handle<RoomSceneRenderObject> roomRenderer;
    float additionalTime = 0;  // between the end of the tracks and `onComplete`
    Action onComplete{};
    Handle<VisualObjectBehaviour> lookAt;

    static ChangeAnimationArguments Create(std::string_view roomName, std::string_view sceneObjectName,
                                           int animationVariantIndex);
  };

  float popInDuration = 0;
  Curve popInCurve;
  Vec3 startScale{0}, endScale{0};

  Handle<Animator> animator;
  std::string idleState;
  std::string roomName;
  Handle<DecoratingScene> decoratingScene;

  Handle<GameObject> shadowTransform;
  float shadowy = 0.001f;

  Handle<GameObject> headBone;
  Handle<GameObject> headLookAt;  // without it the character looks at nothing
  float maxHeadAngleDeg = 30;
  float maxHorizontalHeadAngleDeg = 30;
  float lookAtWeight = 0;

  void InitWithDecoratingScene(DecoratingScene& scene);
  void PopIn() { animationEnum = DoPopIn(); }

  // Animating

  // Without an animation it completes at once. The run that it replaces never completes.
  void RunAnimation(ChangeAnimationArguments arguments);
  void RunAnimation(std::string_view sceneObjectName, float additionalTime);
  void StopAnimation();
  bool isAnimating() const { return isAnimating_; }
  bool isRunningDefaultAnimation() const;
  const CharacterAnimation* lastAnimation() const { return animationArguments.animation; }

  void SetProperty(std::string_view name, bool value);
  void SetPosition(Vec3 position);
  void SetRotation(Vec3 eulerRotation);

  // Speaking

  void ShowSpeachBubble(std::string_view text);
  void HideSpeachBubble();
  Vec3 headPosition() const;
  Vec3 bubblePosition() const;

  // Looking. A transition outlasts the animation that began it.

  void LookAt(Vec3 position, float weight, float animateDuration);
  void ChangeLookAtWeight(float weight, float animateDuration);
  // Moves the goal of the running transition.
  void UpdateLookAtInAnimation(Vec3 position);
  void StopLookAt() { lookAtWeight = 0; }
  // Pulls the point into the cone that the head can turn in.
  Vec3 GetAcceptableHeadLookAtPosition(Vec3 wanted) const;

 private:
  struct LookAtState {
    Vec3 startLookAtPosition, lookAtPosition;
    float weightAtStart, weight;
    float duration;
    float time = 0;
  };

  void Update() override;
  void LateUpdate() override;

  CharacterSpeachBubble* speachBubble() const;
  void StartLookTransition(Vec3 target, float weight, float duration);
  void UpdateLookTransition();
  void UpdateAnimation();
  void TurnHead();
  Routine DoPopIn();

  CharacterAnimationRun run;
  ChangeAnimationArguments animationArguments;
  bool isAnimating_ = false;
  std::optional<LookAtState> lookAtState;
  std::optional<Quat> unturnedHead;  // as the clip left it
  Routine animationEnum;
};

}  // namespace rivetta
