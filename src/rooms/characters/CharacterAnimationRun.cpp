/*
 * Plays a character's animation as three tracks that run side by side: the body's parts, the
 * spoken text and the looks. StartAnimation begins the first part of each track at once, and
 * UpdateAnimation gives all three the same frame time. A track keeps just its place and the time
 * spent in the current part; what a part does to the avatar is in the BeginPart and EndPart
 * overloads chosen by its type.
 */
#include "rooms/characters/CharacterAnimationRun.h"

#include "engine/scene/GameObject.h"
#include "rooms/characters/CharacterAnimationPlayer.h"
#include "rooms/characters/CharacterAvatar.h"
#include "rooms/mirror/CharacterVisualObjectBehaviour.h"
#include "rooms/scene/DecoratingScene.h"
#include "rooms/scene/VisualObjectBehaviour.h"

namespace rivetta {
namespace {

using LookKind = LookAnimationPart::LookAt;

// Zero when the room has nothing of that kind and name.
Vec3 PlaceOfNamed(LookKind kind, std::string_view name, const DecoratingScene& scene) {
  if (kind == LookKind::Character) {
    if (const CharacterAvatar* other = scene.animationPlayer->GetAvatar(name)) return other->headPosition();
  } else if (kind == LookKind::Marker) {
    if (const GameObject* marker = scene.animationPlayer->GetMarker(name)) return marker->position();
  } else if (kind == LookKind::ObjectInRoom) {
    const VisualObjectBehaviour* view = scene.GetBehaviour(name);
    if (view && view->characterBehaviour) return view->characterBehaviour->lookAtPosition();
  }
  return Vec3(0);
}

// A local offset turns with the body and is counted from the head. For the other kinds the offset
// is added unturned to the named place, so when the name is not found, or the avatar has no scene
// to look in, the offset itself is the point.
Vec3 LookTarget(const LookAnimationPart& part, const CharacterAvatar& avatar) {
  if (part.lookAtType == LookKind::LocalOffset) {
    return avatar.headPosition() + avatar.gameObject().TransformDirection(part.offset);
  }
  const DecoratingScene* scene = avatar.decoratingScene;
  if (!scene || !scene->animationPlayer) return part.offset;
  return PlaceOfNamed(part.lookAtType, part.lookAtName, *scene) + part.offset;
}

void BeginPart(const AnimationPart& part, CharacterAvatar& avatar) {
  if (part.setTransform) {
    avatar.SetPosition(part.position);
    avatar.SetRotation(part.rotationEuler);
  }
  avatar.SetProperty(part.property, true);
}

void BeginPart(const TextAnimationPart& part, CharacterAvatar& avatar) {
  // A part with empty text is a silence that still takes up its duration.
  if (part.text.empty()) {
    avatar.HideSpeachBubble();
  } else {
    avatar.ShowSpeachBubble(part.text);
  }
}

void BeginPart(const LookAnimationPart& part, CharacterAvatar& avatar) {
  if (part.lookAtType == LookKind::ChangeWeight) {
    avatar.ChangeLookAtWeight(part.weight, part.transitionDuration);
  } else if (part.lookAtType != LookKind::Pause) {
    avatar.LookAt(LookTarget(part, avatar), part.weight, part.transitionDuration);
  }
}

void EndPart(const AnimationPart& part, CharacterAvatar& avatar) { avatar.SetProperty(part.property, false); }
void EndPart(const TextAnimationPart&, CharacterAvatar& avatar) { avatar.HideSpeachBubble(); }
// The gaze stays where the part put it until a later look changes it.
void EndPart(const LookAnimationPart&, CharacterAvatar&) {}

}  // namespace

template <class Part>
void AnimationPartPlayer<Part>::StartAnimation(std::span<const Part> parts, CharacterAvatar& avatar) {
  // A part that was under way gets no EndPart here. CharacterAvatar::RunAnimation calls
  // StopAnimation first, which lowers the flags and hides the bubble.
  remainingParts = parts;
  isActive = !parts.empty();
  if (isActive) StartNextPart(avatar);
}

template <class Part>
void AnimationPartPlayer<Part>::UpdateAnimation(float deltaTime, CharacterAvatar& avatar) {
  // With 0.05 s left of a part and a frame of 0.2 s, the part ends and the next one gets the other
  // 0.15 s. One long frame can thus begin and end several parts.
  do {
    isActive = !remainingParts.empty();
    if (!isActive) return;
    if (!isPartAnimating) StartNextPart(avatar);

    const Part& part = remainingParts.front();
    // Taken before the clock moves on, as the share of this frame that the part uses up. A part of
    // zero duration uses none.
    const float timeToEnd = part.duration - time;
    time += deltaTime;
    if (time < part.duration) return;

    EndPart(part, avatar);
    isPartAnimating = false;
    remainingParts = remainingParts.subspan(1);
    deltaTime -= timeToEnd;
  } while (deltaTime > 0);
}

template <class Part>
void AnimationPartPlayer<Part>::StartNextPart(CharacterAvatar& avatar) {
  time = 0;
  isPartAnimating = true;
  BeginPart(remainingParts.front(), avatar);
}

// The longest track decides when the whole animation ends.
bool CharacterAnimationRun::isAnimationActive() const {
  return partPlayer.isAnimationActive() || textPartPlayer.isAnimationActive() ||
         lookPartPlayer.isAnimationActive();
}

void CharacterAnimationRun::StartAnimation(const CharacterAnimation& animation, CharacterAvatar& avatar) {
  partPlayer.StartAnimation(animation.animationParts, avatar);
  textPartPlayer.StartAnimation(animation.textAnimations, avatar);
  lookPartPlayer.StartAnimation(animation.lookAnimations, avatar);
}

void CharacterAnimationRun::UpdateAnimation(float deltaTime, CharacterAvatar& avatar) {
  partPlayer.UpdateAnimation(deltaTime, avatar);
  textPartPlayer.UpdateAnimation(deltaTime, avatar);
  lookPartPlayer.UpdateAnimation(deltaTime, avatar);
}

}  // namespace rivetta
