/*
 * Picks an effect's variation, sets a loop's volume and pitch by the time it has run, and copies
 * the loaded table for the service to own.
 */
#include "app/sound/SoundTable.h"

#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"

namespace rivetta {

VariationParameters SoundFxClip::GetVariation(int index) const {
  if (variationList.empty()) return {.clip = clip};
  // With three variations, index 7 gives the last and -1 the first. The empty list is dealt with
  // above, as it has no last index to clamp to.
  VariationParameters variation = variationList[Clamp(index, 0, static_cast<int>(variationList.size()) - 1)];
  if (!variation.clip) variation.clip = clip;
  return variation;
}

void LoopSoundFxClip::ApplyRamps() const {
  if (changeAmplitude)
    source->volume = Lerp(fromAmplitude, toAmplitude, InverseLerp(0, amplitudeDuration, time));
  if (changePitch) source->pitch = Lerp(fromPitch, toPitch, InverseLerp(0, pitchDuration, time));
}

SoundTable SoundTable::Load() {
  const SoundTable* table = resources::Load<SoundTable>("Sounds");
  return table ? *table : SoundTable{};
}

}  // namespace rivetta
