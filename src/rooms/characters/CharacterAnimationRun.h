// One character's playing of a `CharacterAnimation`, which must outlive it.
#pragma once

#include <span>

#include "rooms/script/CharacterAnimation.h"

namespace rivetta {

class CharacterAvatar;

// Runs the parts of one track in turn, carrying what is left of a frame from each into the next. It notices
// its end only when there is time left over, or else in the next update.
template <class Part>
class AnimationPartPlayer {
 public:
  bool isAnimationActive() const { return isActive; }

  void StartAnimation(std::span<const Part> parts, CharacterAvatar& avatar);
  void UpdateAnimation(float deltaTime, CharacterAvatar& avatar);

 private:
  void StartNextPart(CharacterAvatar& avatar);

  std::span<const Part> remainingParts;
  bool isActive = false;
  bool isPartAnimating = false;
  float time = 0;
};

class CharacterAnimationRun {
 public:
  bool isAnimationActive() const;

  void StartAnimation(const CharacterAnimation& animation, CharacterAvatar& avatar);
  void UpdateAnimation(float deltaTime, CharacterAvatar& avatar);

 private:
  AnimationPartPlayer<AnimationPart> partPlayer;
  AnimationPartPlayer<TextAnimationPart> textPartPlayer;
  AnimationPartPlayer<LookAnimationPart> lookPartPlayer;
};

}  // namespace rivetta
