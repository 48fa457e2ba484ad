/*
 * Shows the icon for the powerup and reports the swing's timing from its clip. A missing clip, or
 * one with another name, counts as a finished swing that hits at 0, so a caller that waits on
 * these values is not held up.
 */
#include "match3/view/powerups/HammerAnimationBehaviour.h"

#include "app/helpers/NXUtil.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/Screen.h"

namespace rivetta::NXMatch3 {

void HammerAnimationBehaviour::Init(PowerupType powerupType) {
  NXUtil::SetActive(hammerIcon, powerupType == PowerupType::Hammer);
  NXUtil::SetActive(powerHammerIcon, powerupType == PowerupType::PowerHammer);
}

// Where the backswing would leave the top of the screen, it strikes from the side.
void HammerAnimationBehaviour::Start() {
  // TransformPoint turns the reach from cells into world units, with the view's scale applied.
  if (gameObject().TransformPoint(axis::up * reach).y > screen::size.y / 2)
    gameObject().SetLocalRotation(Euler(0, 0, -90));
}

bool HammerAnimationBehaviour::hasClip() const {
  return animationPlayer && animationPlayer->clip && animationPlayer->clip->name == animationName;
}

float HammerAnimationBehaviour::animationTime() const { return hasClip() ? animationPlayer->time() : 0; }

float HammerAnimationBehaviour::animationNormalizedTime() const {
  return hasClip() && animationPlayer->isPlaying() ? animationPlayer->normalizedTime() : 1;
}

float HammerAnimationBehaviour::timeWhenHammerHit() const {
  // Frame 30 of a clip at 60 frames per second gives 0.5 seconds.
  return hasClip() ? static_cast<float>(frameOfHit) / animationPlayer->clip->frameRate : 0;
}

}  // namespace rivetta::NXMatch3
