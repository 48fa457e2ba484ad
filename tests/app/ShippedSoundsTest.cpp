/*
 * Loads the shipped sound table and checks that each value of the three sound enums has a usable
 * clip exactly when it should have one.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/sound/SoundTable.h"
#include "support/HeadlessGame.h"

namespace rivetta {
namespace {

template <class Entry, class Type>
bool HasClip(const std::vector<Entry>& entries, Type Entry::*field, Type type) {
  // Only the first entry of a type is looked at, and a clip of no length counts as none.
  const auto entry = std::ranges::find(entries, type, field);
  return entry != entries.end() && entry->clip && entry->clip->length() > 0;
}

// A variation whose clip is missing logs an error, which fails the test as well.
TEST(ShippedSounds, EveryTypeHasAClipThatLoads) {
  HeadlessGame game;
  const SoundTable table = SoundTable::Load();

  for (const auto& [name, type] : enumValues<SFXType>) {
    const bool needsClip = type != SFXType::None && type != SFXType::AudioClip;
    // Equality also fails a clip found under None or AudioClip.
    EXPECT_EQ(HasClip(table.soundFxList, &SoundFxClip::clipType, type), needsClip) << name;
  }
  for (const auto& [name, type] : enumValues<LoopSFXType>)
    EXPECT_EQ(HasClip(table.loopSoundFxList, &LoopSoundFxClip::clipType, type), type != LoopSFXType::None)
        << name;
  for (const auto& [name, type] : enumValues<MusicType>)
    EXPECT_EQ(HasClip(table.musics, &MusicSource::musicType, type), type != MusicType::NoMusic) << name;
}

}  // namespace
}  // namespace rivetta
