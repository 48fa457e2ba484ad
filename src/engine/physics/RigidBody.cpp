/*
 * Moves and turns an object by its own velocities, with one floor at `restingHeight`. Impulses
 * change the velocities at once; `Update` then applies them each frame, and `TouchFloor` decides
 * between a bounce and sliding to rest.
 */
#include "engine/physics/RigidBody.h"

#include "engine/core/Frame.h"
#include "engine/scene/GameObject.h"

namespace rivetta {
namespace {

constexpr float slowestBounce = 0.3f;
constexpr float keptInBounce = 0.7f;  // of its sideways speed and its spin
constexpr float slideBraking = 6;     // units a second, every second
constexpr float spinBraking = 2000;   // degrees a second, every second

}  // namespace

void RigidBody::SetKinematic(bool kinematic) {
  isKinematic_ = kinematic;
  if (kinematic) velocity_ = angularVelocity_ = Vec3(0);
}

void RigidBody::AddImpulse(Vec3 impulse) {
  if (!isKinematic_) velocity_ += impulse / mass;
}

void RigidBody::AddAngularImpulse(Vec3 impulse) {
  if (isKinematic_) return;
  angularVelocity_ = ClampLength(angularVelocity_ + impulse / mass * radiansToDegrees, maxAngularSpeed);
}

// Scaled by the frame's length, so that a force applied every frame adds up alike at any frame
// rate.
void RigidBody::AddForce(Vec3 force) { AddImpulse(force * frame::Seconds()); }

void RigidBody::Update() {
  if (isKinematic_) return;
  const float seconds = frame::Seconds();
  const Vec3 pull = useGravity ? gravity * seconds : Vec3(0);
  // Half the frame's pull gives the exact path under constant gravity, whatever the frame rate.
  Vec3 position = gameObject().position() + (velocity_ + pull / 2.0f) * seconds;
  if (position.y < restingHeight) {
    position.y = restingHeight;
    TouchFloor(seconds);
  } else {
    // Left out on the floor, so a resting body does not gather falling speed.
    velocity_ += pull;
  }
  gameObject().SetPosition(position);
  // Without spin there is no axis to turn about.
  if (angularVelocity_ == Vec3(0)) return;
  const Quat turn = AngleAxis(glm::length(angularVelocity_) * seconds, angularVelocity_);
  gameObject().SetRotation(glm::normalize(turn * gameObject().rotation()));
}

void RigidBody::TouchFloor(float seconds) {
  // At a bounciness of 0.35, landing at 4 units a second rebounds at 1.4; landing at 0.8 would
  // give 0.28, too slow, so the body slides instead.
  const float rebound = -velocity_.y * bounciness;
  if (rebound > slowestBounce) {
    velocity_ = {velocity_.x * keptInBounce, rebound, velocity_.z * keptInBounce};
    angularVelocity_ *= keptInBounce;
  } else {
    velocity_ = MoveTowards({velocity_.x, 0, velocity_.z}, Vec3(0), slideBraking * seconds);
    angularVelocity_ = MoveTowards(angularVelocity_, Vec3(0), spinBraking * seconds);
  }
}

}  // namespace rivetta
