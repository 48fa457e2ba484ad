// Keyframed motion for an object and its descendants, made in code or read from assets/clips/<name>.json.
//
//   AnimationClip pop{.name = "InAnimation", .length = 0.3f};
//   pop.Tween("panel", Channel::Scale, 0.6f, 1, Curve::BackOut()).Tween("", Channel::Alpha, 0, 1);
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/data/Fields.h"

namespace rivetta {

// One number of an object that a clip can drive. All are local; a rectangle's position is its anchored one.
enum class Channel {
  PositionX,
  PositionY,
  PositionZ,
  ScaleX,
  ScaleY,
  ScaleZ,
  EulerX,
  EulerY,
  EulerZ,
  RotationX,
  RotationY,
  RotationZ,
  RotationW,  // a quaternion, in place of the Euler angles
  Alpha,      // of the object's alpha group, or else of its graphic, sprite or text
  Active,     // from one half up
  Scale,      // all three axes at once
};
RIVETTA_ENUM_NAMES(Channel, PositionX, PositionY, PositionZ, ScaleX, ScaleY, ScaleZ, EulerX, EulerY, EulerZ,
                   RotationX, RotationY, RotationZ, RotationW, Alpha, Active, Scale)

struct AnimationClip;
using ClipPtr = std::shared_ptr<const AnimationClip>;

struct AnimationClip {
  struct Track {
    std::string path;  // from the animated object; empty for that object itself
    Channel channel = Channel::Scale;
    Curve curve;              // of seconds
    bool isRelative = false;  // added to the value that the object had when it was first animated
    RIVETTA_FIELDS(path, channel, curve, isRelative)
  };

  struct Event {
    float time = 0;
    std::string name;
    RIVETTA_FIELDS(time, name)
  };

  std::string name;
  float length = 1;
  bool loops = false;  // otherwise the last frame is held
  float frameRate = 60;
  std::vector<Track> tracks;
  std::vector<Event> events;
  RIVETTA_FIELDS(name, length, loops, frameRate, tracks, events)

  // A missing or bad file is logged and gives an empty clip.
  static AnimationClip Load(std::string_view clipName);

  AnimationClip& Animate(std::string path, Channel channel, Curve curve);
  AnimationClip& Offset(std::string path, Channel channel, Curve curve);

  // Goes from one value to another along `ease`, over the whole clip or between two times. Several tweens
  // of one channel follow one another.
  AnimationClip& Tween(std::string path, Channel channel, float from, float to,
                       const Curve& ease = Curve::Linear());
  AnimationClip& Tween(std::string path, Channel channel, float from, float to, const Curve& ease,
                       float startTime, float endTime);

  // Where in the clip a play that has lasted `time` stands.
  float Wrap(float time) const;
};

}  // namespace rivetta
