/*
 * Reads effects from data and turns an effect with its nested children into a matching tree of
 * objects, each with a particle system of its own.
 */
#include "engine/particles/ParticleEffect.h"

#include "engine/assets/ShippedRecord.h"
#include "engine/data/Records.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"

namespace rivetta {

void ReadValue(const Json& json, ParticleEffect::Range& range, const ReadContext& at) {
  Vec2 ends{0};
  if (json.number()) {
    ReadValue(json, ends.x, at);
    // A single number makes both ends equal: 3 becomes 3 to 3, so there is nothing left to draw by
    // chance.
    ends.y = ends.x;
  } else {
    ReadValue(json, ends, at);
  }
  range = {ends.x, ends.y};
}

ParticleEffectPtr LoadParticleEffect(std::string_view name) {
  return ShippedRecord<ParticleEffect>(fmt::format("particles/{}.json", name));
}

ParticleSystem& AddParticles(GameObject& object, const ParticleEffectPtr& effect) {
  for (const ParticleEffect& child : effect->children) {
    object.AddChild(child.name, [&](GameObject& childObject) {
      childObject.SetLocalPosition(child.position);
      // This pointer refers to the child but shares ownership of the whole effect, so the parent's
      // record lives as long as any system below uses it.
      AddParticles(childObject, ParticleEffectPtr(effect, &child));
    });
  }
  return object.AddComponent<ParticleSystem>(effect);
}

ParticleSystem& AddParticles(GameObject& object, std::string_view effectName) {
  return AddParticles(object, LoadParticleEffect(effectName));
}

}  // namespace rivetta
