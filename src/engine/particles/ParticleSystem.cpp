/*
 * Simulates particles on the CPU and draws them as quads. Each LateUpdate moves the living
 * particles and then, while playing, advances the effect's clock and emits what fell due.
 * Positions and velocities are kept in the object's space or in the world's, as the effect
 * chooses, and emission, movement and drawing must agree on which. Restart rewinds the clock
 * without removing particles, so an effect can be played again over its own remains.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Frame.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/scene/GameObject.h"

namespace rivetta {
namespace {

constexpr int spriteSamplingTries = 12;
constexpr float swaysPerSecond = 0.8f;

Vec2 Heading(float degrees) {
  return {std::cos(degrees * degreesToRadians), std::sin(degrees * degreesToRadians)};
}

float Wave(float turns) { return std::cos(2 * pi * turns); }

// Differs between systems that start in the same frame, and yet repeats from run to run.
std::int64_t NextSeed() {
  // The ordinal starts again at 0 in each new frame. Frame 10 gives 40960, 40961 and so on, and
  // frame 11 begins at 45056, so up to 4096 systems a frame stay distinct.
  static std::int64_t lastFrame = 0, ordinal = 0;
  if (std::exchange(lastFrame, frame::Count()) != frame::Count()) ordinal = 0;
  return frame::Count() * 4096 + ordinal++;
}

}  // namespace

// Members are initialized in the order of their declaration, so the colors are read from the
// parameter before it is moved into effect_.
ParticleSystem::ParticleSystem(ParticleEffectPtr effect)
    : startColorMin(effect->colorMin),
      startColorMax(effect->colorMax.value_or(effect->colorMin)),
      effect_(std::move(effect)),
      random(NextSeed()) {
  for (const std::string& name : effect_->sprites) {
    // Sprites that are not found are left out, so a particle's sprite number counts in this list
    // and not in the effect's.
    if (SpritePtr sprite = Sprite::Find(name)) sprites.push_back(std::move(sprite));
  }
  if (effect_->additive) SetSharedMaterial(Material::Unlit(nullptr, BlendMode::Additive));
}

void ParticleSystem::Awake() {
  if (effect_->sortingOffset != 0) SetSortingOrder(sortingOrder() + effect_->sortingOffset);
}

void ParticleSystem::OnEnable() {
  if (playsOnEnable) Restart();
}

void ParticleSystem::OnDisable() {
  isPlaying = false;
  particles.clear();
}

void ParticleSystem::Play() {
  // Systems on inactive objects are passed over; OnEnable restarts them later if playsOnEnable is
  // set.
  for (auto* system : gameObject().GetComponentsInChildren<ParticleSystem>(Search::ActiveOnly))
    system->Restart();
}

void ParticleSystem::Stop() {
  for (auto* system : gameObject().GetComponentsInChildren<ParticleSystem>()) system->isPlaying = false;
}

void ParticleSystem::Clear() {
  for (auto* system : gameObject().GetComponentsInChildren<ParticleSystem>()) {
    system->particles.clear();
    // Forgets the path too, so that a move made around a Clear is not filled with particles by
    // distance.
    system->lastPosition.reset();
  }
}

bool ParticleSystem::IsAlive() const {
  const auto isAlive = [](const ParticleSystem* system) {
    return !system->particles.empty() || (system->isPlaying && system->isEmissionEnabled);
  };
  return isAlive(this) ||
         std::ranges::any_of(gameObject().GetComponentsInChildren<ParticleSystem>(), isAlive);
}

void ParticleSystem::Restart() {
  isPlaying = true;
  // The delay is negative time: EmitDue emits nothing until the clock has passed 0.
  time = -effect_->delay;
  owedParticles = 0;
  lastPosition.reset();
}

void ParticleSystem::LateUpdate() {
  // Moving comes first, so new particles are drawn where they were born and age from the next
  // frame on.
  MoveParticles(frame::Seconds());
  if (isPlaying) EmitDue(frame::Seconds());
}

void ParticleSystem::MoveParticles(float seconds) {
  if (particles.empty()) return;
  const bool inWorld = effect_->worldSpace;
  const Vec3 worldGravity = effect_->gravity * worldUnit();
  // Gravity keeps the world's direction but is measured in the object's units. At a scale of 2, a
  // pull of 10 is 20 in the world, and 10 again once converted for particles in object space.
  const Vec3 gravity = inWorld ? worldGravity : gameObject().InverseTransformVector(worldGravity);
  // Exponential decay makes drag independent of the frame rate: two steps of 0.01 seconds keep as
  // much speed as one of 0.02.
  const float keptSpeed = std::exp(-effect_->drag * seconds);
  const Mat4 toWorld = inWorld ? Mat4(1) : gameObject().localToWorld();

  std::vector<ParticleCollision> collisions;
  for (Particle& particle : particles) {
    const Vec3 from = particle.position;
    particle.velocity = particle.velocity * keptSpeed + gravity * seconds;
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
    particle.remainingLifetime -= seconds;
    if (!findObstacle) continue;
    if (const auto hit =
            findObstacle(TransformPoint(toWorld, from), TransformPoint(toWorld, particle.position))) {
      collisions.push_back({*hit, TransformVector(toWorld, particle.velocity)});
      particle.remainingLifetime = 0;
    }
  }
  std::erase_if(particles, [](const Particle& particle) { return particle.remainingLifetime <= 0; });
  // Reported after the loop and the removal, so a handler may emit or clear particles without
  // upsetting the iteration.
  if (!collisions.empty()) onCollision.Emit(collisions);
}

void ParticleSystem::EmitDue(float seconds) {
  const ParticleEffect& effect = *effect_;
  const Vec3 position = gameObject().position();
  // The first frame after a restart has no earlier position and counts as no travel. This runs
  // during the delay as well, so distance covered then is not owed later.
  const Vec3 travel = position - std::exchange(lastPosition, position).value_or(position);
  const float from = std::exchange(time, time + seconds);
  if (time <= 0) return;

  if (isEmissionEnabled) {
    Emit(CountBursts(from, time));
    const float unit = worldUnit();
    // Fractions carry over between frames, so low rates still add up: 10 a second at 0.02 seconds
    // a frame owes 0.2 each time. Travel is in world units and is divided by the scale first.
    owedParticles +=
        effect.rate * seconds + (unit > 0 ? effect.rateOverDistance * glm::length(travel) / unit : 0);
    // Of 2.7 owed, 2 are emitted and 0.7 is kept. Whatever exceeds maxParticles is dropped rather
    // than saved up for later frames.
    const int count = std::min(FloorToInt(owedParticles), effect.maxParticles);
    owedParticles -= std::floor(owedParticles);
    // Spread along the way that the object came, so that a fast one leaves an even line.
    for (int i = 0; i < count; ++i) EmitOne(travel * (-static_cast<float>(i) / static_cast<float>(count)));
  }

  if (effect.loops) {
    // Returning to exactly 0 makes the next frame emit the starting count again, without repeating
    // the delay. A looping effect with no duration never wraps.
    if (effect.duration > 0 && time >= effect.duration) time = 0;
  } else {
    // Uses the same boundary as CountBursts: a burst exactly at the current time belongs to the
    // next frame, so the system must play on for it.
    const auto isToCome = [this](const ParticleEffect::Burst& burst) { return burst.time >= time; };
    isPlaying = time < effect.duration || std::ranges::any_of(effect.bursts, isToCome);
  }
}

int ParticleSystem::CountBursts(float from, float to) const {
  // EmitDue calls this only once the clock is above 0, so a start at or below 0 marks the first
  // frame of a run or loop.
  int count = from <= 0 ? effect_->count : 0;
  for (const ParticleEffect::Burst& burst : effect_->bursts) {
    // The interval is half open, so neighbouring frames never share a burst: one at 0.5 falls to
    // the frame that starts at 0.5, not to the one that ends there.
    if (from <= burst.time && burst.time < to) count += burst.count;
  }
  return count;
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < std::min(count, effect_->maxParticles); ++i) EmitOne(Vec3(0));
}

void ParticleSystem::EmitOne(Vec3 worldShift) {
  const ParticleEffect& effect = *effect_;
  if (std::ssize(particles) >= effect.maxParticles) return;

  const auto [place, direction] = PickPlaceAndDirection();
  Particle& particle = particles.emplace_back();
  particle.position = place;
  particle.velocity = direction * Pick(effect.speed);
  particle.startLifetime = particle.remainingLifetime = Pick(effect.lifetime);
  particle.size = Pick(effect.size);
  particle.angle = Pick(effect.angle);
  particle.spin = Pick(effect.spin);
  particle.flutter = Pick(effect.flutter);
  particle.phase = random.Value();
  // Draw ignores this number when there are no sprites.
  particle.sprite = random.Range(0, static_cast<int>(sprites.size()));
  particle.color = Lerp(startColorMin, startColorMax, random.Value());
  if (!effect.palette.empty()) {
    particle.color =
        particle.color * effect.palette[random.Range(0, static_cast<int>(effect.palette.size()))];
  }
  // Everything was picked in the object's space. Converting once at birth is what leaves these
  // particles behind when the object moves; the others are converted anew at each draw and ignore
  // the shift.
  if (effect.worldSpace) {
    particle.position = gameObject().TransformPoint(particle.position) + worldShift;
    particle.velocity = gameObject().TransformVector(particle.velocity);
  }
}

std::pair<Vec3, Vec3> ParticleSystem::PickPlaceAndDirection() {
  const ParticleEffect& effect = *effect_;
  // The fan is centred on the direction: 90 with a spread of 60 gives angles from 60 to 120.
  const Vec3 inFan{Heading(effect.direction + effect.spread * random.Range(-0.5f, 0.5f)), 0};
  if (shapeSprite) return {PickPlaceOnSprite(), inFan};

  switch (effect.shape) {
    // The square root spreads particles evenly by area, where a plain random radius would crowd
    // the centre. A draw of 0.25 lands at half the radius, which encloses a quarter of the area.
    case ParticleEffect::Shape::Circle: return {inFan * effect.radius * std::sqrt(random.Value()), inFan};
    case ParticleEffect::Shape::Ring: return {inFan * effect.radius, inFan};
    case ParticleEffect::Shape::Box: {
      const Vec3 fraction{random.Value(), random.Value(), random.Value()};
      return {(fraction - 0.5f) * effect.boxSize, inFan};
    }
    case ParticleEffect::Shape::Sphere: {
      const Vec3 place = random.InsideUnitSphere();
      return {place * effect.radius, Normalized(place)};
    }
    case ParticleEffect::Shape::Cone: break;
  }
  const Vec2 offset = random.InsideUnitCircle();
  // The tilt grows with the distance from the axis. With a spread of 60, a particle at the rim
  // leans out by 30 degrees and one halfway by 15; the cosine goes along z and the sine outwards.
  const Vec2 tilt = Heading(glm::length(offset) * effect.spread / 2);
  return {{offset * effect.radius, 0}, {Normalized(offset) * tilt.y, tilt.x}};
}

Vec3 ParticleSystem::PickPlaceOnSprite() {
  // The pixels are loaded again only when the sprite has changed, not for each particle.
  if (std::exchange(maskSprite, shapeSprite) != shapeSprite) mask = shapeSprite->texture->LoadPixels();

  Vec2 fraction{0.5f};
  for (int i = 0; i < spriteSamplingTries && !mask.pixels.empty(); ++i) {
    const glm::ivec2 pixel{random.Range(0, mask.width), random.Range(0, mask.height)};
    fraction = Vec2(pixel) / Vec2(mask.width, mask.height);
    // Stops at the first pixel that is at least half opaque. If no try finds one, the last pixel
    // tried is used, and an empty mask gives the middle of the sprite.
    if (mask.At(pixel.x, pixel.y).a >= 128) break;
  }
  return {shapeSprite->bounds().PointAt(fraction), 0};
}

// The length in the world of one unit along the object's x axis, which stands for its whole scale.
float ParticleSystem::worldUnit() const { return glm::length(gameObject().TransformVector(axis::right)); }

// Every particle is a quad in the world that faces the camera.
void ParticleSystem::Draw(DrawList& list) {
  if (particles.empty()) return;
  const ParticleEffect& effect = *effect_;
  const Mat4 toWorld = effect.worldSpace ? Mat4(1) : gameObject().localToWorld();
  const Quat view = list.camera().gameObject().rotation();
  const Quat toView = glm::conjugate(view);
  const Vec3 ownRight = toView * gameObject().right();
  // The quads face the camera, so the object's turn is brought back as an angle on the screen, for
  // an orthographic camera only. Particles in world space do not turn with the object.
  const bool turnsWithObject = !effect.worldSpace && list.camera().orthographic;
  const float ownAngle = turnsWithObject ? std::atan2(ownRight.y, ownRight.x) * radiansToDegrees : 0;
  const float unit = worldUnit();

  // The corners below are already in world coordinates.
  list.SetTransform(Mat4(1));
  for (const Particle& particle : particles) {
    const float age = particle.startLifetime - particle.remainingLifetime;
    const float life = InverseLerp(0, particle.startLifetime, age);
    const Sprite* sprite = sprites.empty() ? nullptr : sprites[particle.sprite].get();
    const Vec2 motion = toView * TransformVector(toWorld, particle.velocity);

    Vec2 size = effect.aspect * (particle.size * effect.sizeOverLife.Evaluate(life) * unit);
    // Size is the width, so a sprite of 64 by 32 pixels is half as high as wide. Stretch is added
    // afterwards and leaves the height alone.
    if (sprite) size.y *= sprite->pixelSize.y / sprite->pixelSize.x;
    size.x += glm::length(motion) * effect.stretch;
    // The cosine runs from 1 to -1, and a negative height shows the quad flipped, as if seen from
    // behind.
    if (particle.flutter != 0) size.y *= Wave(particle.phase + particle.flutter * age);

    const float baseAngle =
        effect.alignsToMotion ? std::atan2(motion.y, motion.x) * radiansToDegrees : ownAngle;
    const Vec2 heading = Heading(baseAngle + particle.angle);
    // x and y are half the quad's edges, laid out in the view plane and then turned into the
    // world; y is a quarter turn anticlockwise from x.
    const Vec3 x = view * Vec3(heading * size.x / 2.0f, 0);
    const Vec3 y = view * Vec3(Vec2(-heading.y, heading.x) * size.y / 2.0f, 0);
    // Scaling by life starts the sway at 0, so a particle does not jump away from its birthplace.
    // It shifts only the picture: the stored position, which collisions use, stays as it is.
    const float drift = effect.sway * unit * life * Wave(particle.phase + swaysPerSecond * age);
    const Vec3 center = TransformPoint(toWorld, particle.position) + view * Vec3(drift, 0, 0);

    Color color = particle.color * Lerp(colors::white, effect.endTint, life);
    color.a *= Clamp01(effect.alphaOverLife.Evaluate(life));
    list.AddQuad({Vertex{center - x - y, {0, 0}, color}, Vertex{center - x + y, {0, 1}, color},
                  Vertex{center + x + y, {1, 1}, color}, Vertex{center + x - y, {1, 0}, color}},
                 sprite ? sprite->texture.get() : nullptr);
  }
}

}  // namespace rivetta
