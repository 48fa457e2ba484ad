// Drives its object over level ground, along the line from its rear wheels to its front ones. It neither
// skids nor collides.
#pragma once

#include <vector>

#include "engine/scene/GameObject.h"

namespace rivetta {

// At the top of a wheel's spring.
class VehicleWheel : public Component {
 public:
  bool isFront = false;
  float springLength = 0.2f;

  // What turns with it, from the way that it stands now.
  void SetVisual(GameObject& object);
  void Roll(float distance, Vec3 localAxle, float steeringAngle);

 private:
  Handle<GameObject> visual;
  Quat restRotation = noRotation;
  float rollAngle = 0;
};

class KinematicVehicle : public Component {
 public:
  struct Controls {
    float throttle = 0;
    float brakes = 0;
    float steering = 0;  // -1 is left
    float handbrake = 0;
  };

  std::vector<Handle<VehicleWheel>> wheels;  // its children
  Controls controls;
  // It then ignores the controls, and rolls to a stop.
  bool usesAutomaticInput = true;

  void StartEngine() { isEngineRunning = true; }
  bool isBraking() const { return controls.brakes > 0 || controls.handbrake > 0; }
  float speed() const { return speed_; }

 private:
  void Update() override;
  // From the rear axle to the front one, in its own space.
  Vec3 wheelbase() const;

  bool isEngineRunning = false;
  float speed_ = 0;
  float steeringAngle = 0;
};

}  // namespace rivetta
