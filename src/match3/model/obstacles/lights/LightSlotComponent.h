// The glow under a cell's contents: the sum of flashes, which run out by themselves, and of
// permanent lights, which stay until their owner removes them.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/data/Fields.h"
#include "match3/model/board/SlotComponent.h"
#include "match3/model/obstacles/lights/IntensityChange.h"

namespace rivetta::NXMatch3 {

class SlotLightBehaviour;

class LightSlotComponent : public SlotComponent {
 public:
  struct Settings {
    float lightFadeoutSpeed = 2;
    // The intensity that shows as a full light.
    float maxIntensity = 2;
    IntensityChange fadeOut;

    RIVETTA_FIELDS(lightFadeoutSpeed, maxIntensity, fadeOut)
  };

  // May be shared by many cells; its owner may change the intensity at any time.
  class PermanentLight {
   public:
    virtual ~PermanentLight() = default;
    virtual float GetCurrentIntensity(const LightSlotComponent& /*component*/) const {
      return currentIntensity;
    }

    float currentIntensity = 0;
  };

  static const Settings& settings();
  static float maxIntensity() { return settings().maxIntensity; }

  void Init(SlotLightBehaviour* view);

  void AddIntensityChange(const IntensityChange& change);
  // Flashes along the usual fade-out.
  void AddLight(float intensity);
  void AddLightWithDuration(float intensity, float duration);

  void AddLight(std::shared_ptr<const PermanentLight> light);
  void RemoveLight(const PermanentLight* light);

  // Nearly every light is dark nearly all the time, and then has nothing to do.
  void OnUpdate(float deltaTime) override {
    if (isLit) Advance(deltaTime);
  }

  // As of the last update.
  float intensity() const { return intensity_; }

 private:
  struct IntensityChangeProcessor {
    void Activate(const IntensityChange& newChange) { *this = {newChange, true, 0}; }
    float currentIntensity() const;

    IntensityChange change;
    bool isActive = false;
    float timeActive = 0;
  };

  void Advance(float deltaTime);

  // Spent entries are reused, so a cascade's flashes allocate nothing.
  std::vector<IntensityChangeProcessor> intensityChanges;
  std::vector<std::shared_ptr<const PermanentLight>> permanentLights;
  Handle<SlotLightBehaviour> lightBehaviour;
  float intensity_ = 0;
  bool isLit = false;
};

}  // namespace rivetta::NXMatch3
