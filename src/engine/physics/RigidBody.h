// Throws its object about: it flies, spins, bounces on a level floor and comes to rest. It touches nothing
// else. While kinematic it leaves the object alone, ignores every push and has no motion to come back to.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace rivetta {

class RigidBody : public Component {
 public:
  static constexpr Vec3 gravity{0, -9.81f, 0};

  bool useGravity = true;
  float mass = 1;               // also its resistance to turning
  float maxAngularSpeed = 720;  // degrees a second
  float restingHeight = 0;      // the world y of its origin when it lies on the floor
  float bounciness = 0.35f;

  bool isKinematic() const { return isKinematic_; }
  void SetKinematic(bool kinematic);

  Vec3 velocity() const { return velocity_; }
  Vec3 angularVelocity() const { return angularVelocity_; }  // the axis, times degrees a second

  void AddImpulse(Vec3 impulse);
  void AddAngularImpulse(Vec3 impulse);
  // Pushes for the length of this frame.
  void AddForce(Vec3 force);

 private:
  void Update() override;
  void TouchFloor(float seconds);

  bool isKinematic_ = false;
  Vec3 velocity_{};
  Vec3 angularVelocity_{};
};

}  // namespace rivetta
