/*
 * Moves a body by arithmetic on speed and steering, without physics. Each Update turns the
 * controls into a speed and a steering angle, moves the body, then has the wheels place their
 * visuals. The wheels' local positions give both the direction of travel and the tightness of a
 * turn, so they must be placed first.
 */
#include "car/dev/KinematicVehicle.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Frame.h"

namespace rivetta {

namespace {

// In metres, seconds and degrees.
constexpr float topSpeed = 12;
constexpr float engineAcceleration = 5;
constexpr float brakeDeceleration = 10;
constexpr float rollingDeceleration = 1;
constexpr float fullLock = 30;
constexpr float steeringRate = 90;
constexpr float settlingSpeed = 0.5f;

}  // namespace

void VehicleWheel::SetVisual(GameObject& object) {
  visual = object;
  // The part's rotation as seen from the wheel, so that Roll can apply steering and rolling on top
  // of it.
  restRotation = glm::conjugate(gameObject().rotation()) * object.rotation();
}

void VehicleWheel::Roll(float distance, Vec3 localAxle, float steeringAngle) {
  if (!visual) return;
  // Takes the body's origin as ground level: a wheel at 0.45 with a spring of 0.2 has a radius of
  // 0.35. The minimum prevents a division by zero.
  const float radius = std::max(gameObject().localPosition().y - springLength / 2, 0.1f);
  rollAngle = Repeat(rollAngle + distance / radius * radiansToDegrees, 360);
  visual->SetPosition(gameObject().position() + axis::down * springLength / 2.0f);
  visual->SetRotation(gameObject().rotation() * AngleAxis(isFront ? steeringAngle : 0, axis::up) *
                      AngleAxis(rollAngle, localAxle) * restRotation);
}

Vec3 KinematicVehicle::wheelbase() const {
  Vec3 sum{};
  // The halving fits two wheels at each end: fronts at z 1.2 and rears at -1.3 sum to 5, which
  // gives 2.5.
  for (const VehicleWheel* wheel : wheels)
    sum += wheel->gameObject().localPosition() * (wheel->isFront ? 1.0f : -1.0f);
  return ProjectOnPlane(sum / 2.0f, axis::up);
}

void KinematicVehicle::Update() {
  if (usesAutomaticInput) controls = {};
  const float seconds = frame::Seconds();
  const float push = isEngineRunning ? controls.throttle * engineAcceleration : 0;
  const float drag = rollingDeceleration + std::max(controls.brakes, controls.handbrake) * brakeDeceleration;
  speed_ = Clamp(speed_ + (push - drag) * seconds, 0.0f, topSpeed);
  steeringAngle = MoveTowards(steeringAngle, controls.steering * fullLock, steeringRate * seconds);

  GameObject& body = gameObject();
  const float distance = speed_ * seconds;
  const Vec3 ahead = Normalized(wheelbase());
  // At full lock, 0.2 metres on a wheelbase of 2.5 turns the body 0.2 * 0.577 / 2.5 = 0.046
  // radians, about 2.6 degrees.
  const float turn =
      distance * std::tan(steeringAngle * degreesToRadians) / std::max(glm::length(wheelbase()), 1.0f);
  body.SetRotation(glm::normalize(AngleAxis(turn * radiansToDegrees, axis::up) * body.rotation()));

  Vec3 position = body.position() + body.TransformDirection(ahead) * distance;
  position.y = MoveTowards(position.y, 0, settlingSpeed * seconds);
  body.SetPosition(position);
  for (VehicleWheel* wheel : wheels) wheel->Roll(distance, glm::cross(axis::up, ahead), steeringAngle);
}

}  // namespace rivetta
