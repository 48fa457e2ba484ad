// One named animation of one character: what its body does, what it says and where it looks, on three tracks
// that run side by side. It is only data, so several characters can play it at once.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/data/Fields.h"

namespace rivetta {

struct AnimationsList;

struct AnimationPart {
  bool setTransform = false;
  Vec3 position{0};
  Vec3 rotationEuler{0};
  float duration = 0;
  std::string property;  // the animator's flag that is set meanwhile
  RIVETTA_FIELDS(setTransform, position, rotationEuler, duration, property)
};

struct TextAnimationPart {
  std::string text;  // empty for silence
  float duration = 0;
  RIVETTA_FIELDS(text, duration)
};

struct LookAnimationPart {
  // The target is `offset` from the named thing, or from the world's origin when that cannot be found.
  enum class LookAt { Position, LocalOffset, Character, ObjectInRoom, Pause, ChangeWeight, Marker };

  LookAt lookAtType = LookAt::Position;
  std::string lookAtName;
  float weight = 0;
  Vec3 offset{0};
  float transitionDuration = 0.5f;
  float duration = 0;
  RIVETTA_FIELDS(lookAtType, lookAtName, weight, offset, transitionDuration, duration)
};
RIVETTA_ENUM_NAMES(LookAnimationPart::LookAt, Position, LocalOffset, Character, ObjectInRoom, Pause,
                   ChangeWeight, Marker)

struct CharacterAnimation {
  std::vector<AnimationPart> animationParts;
  std::vector<TextAnimationPart> textAnimations;
  std::vector<LookAnimationPart> lookAnimations;
  RIVETTA_FIELDS(animationParts, textAnimations, lookAnimations)

  const AnimationsList* animationList = nullptr;
};

struct AnimationsList {
  std::string sceneObjectName;
  bool isDefaultAnimation = false;
  std::vector<CharacterAnimation> animations;
  RIVETTA_FIELDS(sceneObjectName, isDefaultAnimation, animations)
};

struct RoomAnimationList {
  std::string roomName;
  std::vector<AnimationsList> sceneObjectAnimations;
  RIVETTA_FIELDS(roomName, sceneObjectAnimations)
};

}  // namespace rivetta
