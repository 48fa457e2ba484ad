// What a particle system emits and how its particles move and look. Effects are made in code or read from
// assets/particles/<name>.json. Lengths are in the units of the system's object, so an effect follows its
// parent's scale.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Curve.h"
#include "engine/data/Fields.h"

namespace rivetta {

class GameObject;
class Json;
class ParticleSystem;
class ReadContext;

struct ParticleEffect {
  // Each particle draws its own value between the two. In data: a number, or [min, max].
  struct Range {
    float min = 0, max = min;
  };

  // Where particles start, and which way they set off.
  enum class Shape {
    Circle,  // within `radius` in the xy plane, outwards, inside the fan of `direction` and `spread`
    Ring,    // likewise, but on the rim
    Box,     // anywhere in `boxSize`, into the same fan
    Sphere,  // within `radius`, outwards
    Cone,    // within `radius` in the xy plane, along +z, opening by `spread`
  };

  struct Burst {
    float time = 0;
    int count = 0;
    RIVETTA_FIELDS(time, count)
  };

  std::string name = "particles";  // of its object
  Vec3 position{0};

  // Emission
  float delay = 0;
  float duration = 0;
  bool loops = false;
  int count = 0;  // at the start
  std::vector<Burst> bursts;
  float rate = 0;              // a second, for the duration
  float rateOverDistance = 0;  // for each unit that the object moves
  int maxParticles = 500;
  Shape shape = Shape::Circle;
  float radius = 0;
  Vec3 boxSize{1, 1, 0};
  float direction = 90;  // anticlockwise from +x
  float spread = 360;

  // Motion
  bool worldSpace = false;  // particles stay behind when the object moves
  Range lifetime{1};
  Range speed;
  Vec3 gravity{0};  // along the world's axes
  float drag = 0;   // the rate at which speed decays, a second
  float sway = 0;   // how far they drift from side to side

  // Looks. The curves run over the particle's life, 0 to 1, and multiply.
  std::vector<std::string> sprites;  // each particle takes one; with none it is a plain square
  bool additive = false;
  int sortingOffset = 0;  // added to the order of the sorting that it inherits when it wakes
  Range size{1};          // its width; the height follows the sprite
  Vec2 aspect{1};
  Curve sizeOverLife = Curve::Constant(1);
  Range angle;
  Range spin;                   // degrees a second
  Range flutter;                // turns a second about its own x axis, like confetti
  bool alignsToMotion = false;  // its +x points along its velocity
  float stretch = 0;            // seconds of travel added to its width
  Color colorMin;
  std::optional<Color> colorMax;  // each particle takes a blend of the two
  std::vector<Color> palette;     // and one of these times that
  Color endTint;                  // reached at the end of its life
  Curve alphaOverLife = Curve::Lines({{0.6f, 1}, {1, 0}});

  std::vector<ParticleEffect> children;

  RIVETTA_FIELDS(name, position, delay, duration, loops, count, bursts, rate, rateOverDistance, maxParticles,
                 shape, radius, boxSize, direction, spread, worldSpace, lifetime, speed, gravity, drag, sway,
                 sprites, additive, sortingOffset, size, aspect, sizeOverLife, angle, spin, flutter,
                 alignsToMotion, stretch, colorMin, colorMax, palette, endTint, alphaOverLife, children)
};
RIVETTA_ENUM_NAMES(ParticleEffect::Shape, Circle, Ring, Box, Sphere, Cone)

void ReadValue(const Json& json, ParticleEffect::Range& range, const ReadContext& at);

using ParticleEffectPtr = std::shared_ptr<const ParticleEffect>;

// Read once a run. A missing or bad file is logged and gives an effect that emits nothing.
ParticleEffectPtr LoadParticleEffect(std::string_view name);

// Gives `object` the effect's system, and a child object for each of its children.
ParticleSystem& AddParticles(GameObject& object, const ParticleEffectPtr& effect);
ParticleSystem& AddParticles(GameObject& object, std::string_view effectName);

}  // namespace rivetta
