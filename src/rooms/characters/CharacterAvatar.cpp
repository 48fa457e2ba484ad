/*
 * Drives one character in two stages per frame. Update takes back the last head turn, then
 * advances the pop-in, the look transition and the animation run; LateUpdate turns the head on top
 * of the pose and sets the shadow's height. The run calls back into this class to raise flags,
 * place the body, show text and start looks. Looks reach the head through the position of
 * headLookAt and lookAtWeight, which a transition moves and TurnHead reads.
 */
#include "rooms/characters/CharacterAvatar.h"

#include <cmath>
#include <utility>

#include "engine/animation/Animator.h"
#include "engine/core/Frame.h"
#include "engine/scene/GameObject.h"
#include "rooms/characters/CharacterSpeachBubble.h"
#include "rooms/scene/DecoratingScene.h"
#include "rooms/screen/DecorateRoomScreen.h"
#include "rooms/script/DecoratingSceneConfig.h"

namespace rivetta {
namespace {

constexpr float returnToIdleSeconds = 0.2f;

// How far one may go sideways or up per unit of distance: 30 degrees give about 0.58. It suits
// angles below 90, where the tangent is positive and finite.
float Slope(float degrees) { return std::tan(degrees * degreesToRadians); }

}  // namespace

CharacterAvatar::ChangeAnimationArguments CharacterAvatar::ChangeAnimationArguments::Create(
    std::string_view roomName, std::string_view sceneObjectName, int animationVariantIndex) {
  return {DecoratingSceneConfig::instance()->GetCharacterAnimation(roomName, sceneObjectName,
                                                                   animationVariantIndex)};
}

void CharacterAvatar::InitWithDecoratingScene(DecoratingScene& scene) { decoratingScene = scene; }

void CharacterAvatar::RunAnimation(ChangeAnimationArguments arguments) {
  // Must come before the new arguments are stored, because it empties animationArguments.
  StopAnimation();
  if (!arguments.animation) return Call(arguments.onComplete);
  animationArguments = std::move(arguments);
  isAnimating_ = true;
  run.StartAnimation(*animationArguments.animation, *this);
}

void CharacterAvatar::RunAnimation(std::string_view sceneObjectName, float additionalTime) {
  auto arguments = ChangeAnimationArguments::Create(roomName, sceneObjectName, 0);
  arguments.additionalTime = additionalTime;
  RunAnimation(std::move(arguments));
}

// Leaves the gaze alone. The run is not reset either: with isAnimating_ false Update no longer
// steps it, and the next StartAnimation replaces its tracks.
void CharacterAvatar::StopAnimation() {
  animationArguments = {};
  isAnimating_ = false;
  HideSpeachBubble();
  if (!animator) return;
  for (const auto& [flag, value] : animator->flags()) animator->SetBool(flag, false);
  animator->Play(idleState, returnToIdleSeconds);
}

// Goes by the last animation, so it stays true after that one has ended, until StopAnimation.
bool CharacterAvatar::isRunningDefaultAnimation() const {
  const AnimationsList* list = lastAnimation() ? lastAnimation()->animationList : nullptr;
  return list && list->isDefaultAnimation;
}

void CharacterAvatar::SetProperty(std::string_view name, bool value) {
  // A part that names no property arrives here with an empty name and changes nothing.
  if (animator && !name.empty()) animator->SetBool(name, value);
}

void CharacterAvatar::SetPosition(Vec3 position) { gameObject().SetPosition(position); }

void CharacterAvatar::SetRotation(Vec3 eulerRotation) { gameObject().SetRotation(Euler(eulerRotation)); }

CharacterSpeachBubble* CharacterAvatar::speachBubble() const {
  DecorateRoomScreen* screen = decoratingScene ? decoratingScene->roomScreen.get() : nullptr;
  return screen ? &screen->GetSpeachBubble(*this) : nullptr;
}

void CharacterAvatar::ShowSpeachBubble(std::string_view text) {
  CharacterSpeachBubble* bubble = speachBubble();
  if (!bubble) return;
  bubble->SetActive(true);
  bubble->SetText(text);
}

void CharacterAvatar::HideSpeachBubble() {
  if (CharacterSpeachBubble* bubble = speachBubble()) bubble->SetActive(false);
}

Vec3 CharacterAvatar::headPosition() const { return (headBone ? *headBone : gameObject()).position(); }

Vec3 CharacterAvatar::bubblePosition() const {
  return headPosition() + DecoratingSceneConfig::instance()->speachBubbleHeadOffset;
}

void CharacterAvatar::LookAt(Vec3 position, float weight, float animateDuration) {
  if (!headLookAt) return;
  const Vec3 target = GetAcceptableHeadLookAtPosition(position);
  // At zero weight the old target does not show, so the target may jump and just the weight is
  // blended in. Without a duration there is no transition to move it, so it has to be set here.
  if (lookAtWeight <= 0 || animateDuration <= 0) headLookAt->SetPosition(target);
  StartLookTransition(target, weight, animateDuration);
}

void CharacterAvatar::ChangeLookAtWeight(float weight, float animateDuration) {
  // Start and goal are the same point, so only the weight changes.
  if (headLookAt) StartLookTransition(headLookAt->position(), weight, animateDuration);
}

void CharacterAvatar::UpdateLookAtInAnimation(Vec3 position) {
  if (lookAtState) lookAtState->lookAtPosition = GetAcceptableHeadLookAtPosition(position);
}

// For a head at the origin facing +z with both limits at 30 degrees, (3, 2, 4) becomes about
// (2.31, 2, 4): at distance 4 the head may look 4 * 0.577 = 2.31 to the side. The rise of 2 stays,
// being under 4.62 * 0.577 = 2.67.
Vec3 CharacterAvatar::GetAcceptableHeadLookAtPosition(Vec3 wanted) const {
  if (!headBone) return wanted;
  const Vec3 head = headBone->position();
  const Vec3 ahead = Normalized(ProjectOnPlane(gameObject().forward(), axis::up));
  const Vec3 aside = glm::cross(ahead, axis::up);

  Vec3 level = ProjectOnPlane(wanted - head, axis::up);
  // Being absolute, it moves a point behind the body to the front if its sideways part must be
  // cut. One nearly straight behind stays there, and TurnHead mirrors it.
  const float distance = std::abs(glm::dot(level, ahead));
  const float sideways = glm::dot(level, aside);
  const float maxSideways = distance * Slope(maxHorizontalHeadAngleDeg);
  if (std::abs(sideways) > maxSideways) level = ahead * distance + aside * maxSideways * Sign(sideways);

  // Measured along the level direction after the sideways cut, so that the limit holds for the
  // direction really looked in.
  const float maxRise = glm::length(level) * Slope(maxHeadAngleDeg);
  return head + level + axis::up * Clamp(wanted.y - head.y, -maxRise, maxRise);
}

// Starts from the present target and weight, so a look that interrupts another goes on from where
// that one had got to. Without a duration the running transition is dropped, or it would overwrite
// the new weight in the next frame.
void CharacterAvatar::StartLookTransition(Vec3 target, float weight, float duration) {
  if (duration > 0) {
    lookAtState = LookAtState{headLookAt->position(), target, lookAtWeight, weight, duration};
  } else {
    lookAtState.reset();
    lookAtWeight = weight;
  }
}

void CharacterAvatar::Update() {
  // A clip that leaves the head alone would otherwise have it turned further in every frame.
  if (unturnedHead) headBone->SetLocalRotation(*std::exchange(unturnedHead, std::nullopt));
  animationEnum.StepOrClear();
  // Comes before the animation, so a transition that a part begins in this frame takes its first
  // step in the next.
  if (lookAtState) UpdateLookTransition();
  if (isAnimating_) UpdateAnimation();
}

void CharacterAvatar::UpdateLookTransition() {
  LookAtState& look = *lookAtState;
  look.time += frame::Seconds();
  const float t = DecoratingSceneConfig::instance()->headAnimationCurve.Evaluate(
      InverseLerp(0, look.duration, look.time));
  headLookAt->SetPosition(Lerp(look.startLookAtPosition, look.lookAtPosition, t));
  lookAtWeight = Lerp(look.weightAtStart, look.weight, t);
  // Dropped after the last values are written, because `look` refers into it.
  if (look.duration <= look.time) lookAtState.reset();
}

void CharacterAvatar::UpdateAnimation() {
  if (run.isAnimationActive()) {
    run.UpdateAnimation(frame::Seconds(), *this);
  } else {
    // Counted from the frame after the tracks end. With 0.25 s and frames of 0.1 s, completion
    // comes in the third such frame.
    animationArguments.additionalTime -= frame::Seconds();
  }
  if (run.isAnimationActive() || animationArguments.additionalTime > 0) return;
  // Cleared before the call, so that an onComplete that runs another animation does not have its
  // new state overwritten.
  isAnimating_ = false;
  Call(animationArguments.onComplete);
}

void CharacterAvatar::LateUpdate() {
  // A head that is still turned is not turned again, should this run twice without an Update
  // between.
  if (headBone && headLookAt && lookAtWeight > 0 && !unturnedHead) TurnHead();
  if (shadowTransform) {
    const Vec3 position = shadowTransform->position();
    shadowTransform->SetPosition({position.x, shadowy, position.z});
  }
}

void CharacterAvatar::TurnHead() {
  const GameObject& body = gameObject();
  Vec3 gaze = body.InverseTransformDirection(headLookAt->position() - headBone->position());
  gaze.z = std::abs(gaze.z);  // no neck turns to a target behind the back
  const Quat turn = Lerp(noRotation, LookRotation(gaze), lookAtWeight);
  unturnedHead = headBone->localRotation();
  // The turn is worked out in the body's axes, and the body's rotation on either side brings it
  // into the world's. Applied before the head's own rotation, it adds to the clip's pose instead
  // of replacing it.
  headBone->SetRotation(body.rotation() * turn * glm::conjugate(body.rotation()) * headBone->rotation());
}

Routine CharacterAvatar::DoPopIn() {
  for (float time = 0; time <= popInDuration;) {
    time += frame::Seconds();
    // The last step is taken at exactly 1, however far the frame overshoots. This also spares a
    // zero duration the division.
    const float t = popInCurve.Evaluate(time < popInDuration ? time / popInDuration : 1);
    // Unclamped, so that a curve which goes past 1 can swell the character beyond its end scale.
    gameObject().SetLocalScale(LerpUnclamped(startScale, endScale, t));
    co_await nextFrame;
  }
}

}  // namespace rivetta
