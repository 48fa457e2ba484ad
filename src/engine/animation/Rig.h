// Puts the poses of clips on the objects below one root.
//
// It touches only the channels that its clips have driven. One that the present clip leaves out goes back to
// the value it had when it was first driven. Tracks whose object is missing are skipped.
#pragma once

#include <array>
#include <bitset>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Handle.h"

namespace rivetta {

class GameObject;

class Rig {
 public:
  // Below a weight of 1 the pose is blended with the one that was held at the last BeginBlend.
  void Apply(GameObject& root, const AnimationClip& clip, float time, float weight = 1);
  void BeginBlend();

 private:
  static constexpr std::size_t channelCount = static_cast<std::size_t>(Channel::Scale);

  struct Pose {
    std::array<float, channelCount> values{};

    float& operator[](Channel channel) { return values[static_cast<std::size_t>(channel)]; }
    Vec3 Get(Channel x) const;
    void Set(Channel x, Vec3 value);
    Quat rotation() const;
  };

  struct Target {
    std::string path;
    Handle<GameObject> object;
    std::bitset<channelCount> driven;
    Pose rest, blendStart, pose;

    void Drive(Channel channel, float value, bool isRelative);
    bool Drives(Channel first, Channel last) const;
    void Blend(float weight);
    void Write();
  };

  static Pose Read(GameObject& object);
  Target& Bind(GameObject& root, const std::string& path);

  std::vector<Target> targets;
};

}  // namespace rivetta
