// Movement that a layout asks for and no behaviour needs to know of: how a widget arrives, and how it idles.
// Both run on unscaled time and take over the object's place, scale or alpha while they do, so give anything
// that code also moves a parent of its own to carry them.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace rivetta::theme {

enum class Arrival { Fade, Pop, FromTop, FromBottom, FromLeft, FromRight };

// Plays every time its object is shown.
class Entrance : public Component {
 public:
  explicit Entrance(Arrival arrival, float delay = 0) : arrival(arrival), delay(delay) {}

  bool isPlaying() const { return progress < 1; }

 protected:
  void OnEnable() override;
  void Animate() override;
  void OnDisable() override;

 private:
  void Pose(float newProgress);

  Arrival arrival;
  float delay;
  float elapsed = 0;
  float progress = 1;
  Vec2 restPosition{0, 0};
  Vec3 restScale{1, 1, 1};
};

enum class Idling { Pulse, Bob, Sway, Spin };

// Goes on for as long as its object is shown.
class Idle : public Component {
 public:
  explicit Idle(Idling idling, float strength = 1) : idling(idling), strength(strength) {}

 protected:
  void Animate() override;

 private:
  Idling idling;
  float strength;
  float elapsed = 0;
  float lift = 0;
};

void Arrive(GameObject& object, Arrival arrival, float delay = 0);
void KeepMoving(GameObject& object, Idling idling, float strength = 1);

}  // namespace rivetta::theme
