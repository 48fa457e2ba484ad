// Emits, moves and draws the particles of one effect, in frame time. It plays when it becomes live and is
// emptied when it stops being so. Its randomness is its own, so it never disturbs a seeded game.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Signal.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace rivetta {

struct Particle {
  Vec3 position{0};  // in the world when the effect says so, otherwise in the system's object
  Vec3 velocity{0};
  float startLifetime = 1;
  float remainingLifetime = 1;
  float size = 1;
  float angle = 0;
  float spin = 0;
  float flutter = 0;
  float phase = 0;  // of its flutter and sway, in turns
  int sprite = 0;
  Color color;
};

struct ParticleCollision {
  Vec3 intersection{0};
  Vec3 velocity{0};
};

class ParticleSystem : public Renderer {
 public:
  explicit ParticleSystem(ParticleEffectPtr effect);

  const ParticleEffect& effect() const { return *effect_; }

  // These start as the effect's.
  Color startColorMin, startColorMax;

  bool playsOnEnable = true;
  // While off, the system runs on but emits nothing.
  bool isEmissionEnabled = true;

  // When set, particles start on the visible parts of this sprite, laid with its pivot at the object's
  // origin.
  SpritePtr shapeSprite;

  // When set, says where a move between two world points hits something. The particle ends there, and
  // `onCollision` reports each frame's hits.
  std::function<std::optional<Vec3>(Vec3 from, Vec3 to)> findObstacle;
  Signal<const std::vector<ParticleCollision>&> onCollision;

  // These four reach the systems on the objects below, too. Stop lets the living particles end.
  void Play();
  void Stop();
  void Clear();
  // Whether it may still emit, or has particles. A looping system with its emission off ends with its
  // particles.
  bool IsAlive() const;

  void Emit(int count);

  std::vector<Particle> particles;

  void Draw(DrawList& list) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  void Restart();
  void MoveParticles(float seconds);
  void EmitDue(float seconds);
  int CountBursts(float from, float to) const;
  void EmitOne(Vec3 worldShift);
  std::pair<Vec3, Vec3> PickPlaceAndDirection();
  Vec3 PickPlaceOnSprite();
  float Pick(ParticleEffect::Range range) { return random.Range(range.min, range.max); }
  float worldUnit() const;

  ParticleEffectPtr effect_;
  std::vector<SpritePtr> sprites;
  SpritePtr maskSprite;  // whose pixels `mask` holds
  Bitmap mask;
  RandomGenerator random;
  bool isPlaying = false;
  float time = 0;
  float owedParticles = 0;
  std::optional<Vec3> lastPosition;
};

}  // namespace rivetta
