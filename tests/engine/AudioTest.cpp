/*
 * Plays a test tone through an audio source and measures what comes out, either as frames until
 * the source stops or as the samples that a loopback device renders. Studio ties the parts
 * together: Record steps the world and gathers samples, and Peak and Frequency then read that
 * recording. A new Record replaces the last one, so measure before recording again.
 */
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/devices/OpenAlDevice.h"
#include "engine/scene/World.h"
#include "support/LogWatch.h"
#include "support/TestData.h"

namespace rivetta {
namespace {

enum class Device { Silent, Loopback };

// One source with the test tone, on a device whose output is kept.
struct Studio {
  explicit Studio(Device device)
      : audio(device == Device::Loopback ? OpenAlDevice::OpenLoopback() : nullptr) {
    source.clip = ToneClip();
  }

  // Plays until the source stops, and answers for how many frames.
  int Record(int mostFrames) {
    heard.clear();
    int frames = 0;
    for (; frames < mostFrames && source.isPlaying(); ++frames) {
      // A sixtieth of a second of sound per step. On the silent device the cast gives null and the
      // zeros stay, so both devices count frames by the same loop.
      std::array<int16_t, OpenAlDevice::loopbackSampleRate / 60> samples{};
      if (auto* card = dynamic_cast<OpenAlDevice*>(&audio.device())) card->Render(samples);
      heard.insert(heard.end(), samples.begin(), samples.end());
      world.Step();
    }
    return frames;
  }

  // Of the second half of the recording, by when a change has faded in.
  int Peak() const { return *std::max_element(heard.begin() + std::ssize(heard) / 2, heard.end()); }

  // Counts climbs through 1000 rather than through 0, so faint ripple around silence adds none.
  // With 3300 climbs in five seconds the result is 660.
  double Frequency() const {
    int rises = 0;
    for (size_t i = 1; i < heard.size(); ++i) rises += heard[i - 1] < 1000 && heard[i] >= 1000;
    return rises * double{OpenAlDevice::loopbackSampleRate} / static_cast<double>(heard.size());
  }

  Audio audio;
  World world;
  AudioSource& source = world.activeScene().AddRoot("Source").AddComponent<AudioSource>();
  std::vector<int16_t> heard;
};

TEST(AudioSource, TakesItsTimeAndEndsWithOrWithoutASoundCard) {
  for (const Device device : {Device::Silent, Device::Loopback}) {
    Studio studio{device};
    studio.source.Play();
    EXPECT_NEAR(studio.Record(200), 30, 1);

    studio.source.pitch = 2;
    studio.source.Play();
    EXPECT_NEAR(studio.Record(200), 15, 1);

    studio.source.loop = true;
    studio.source.Play();
    EXPECT_EQ(studio.Record(200), 200);
    studio.source.gameObject().SetActive(false);
    EXPECT_FALSE(studio.source.isPlaying());
  }
}

TEST(AudioSource, LoopsWithoutAGapAtItsPitch) {
  Studio studio{Device::Loopback};
  studio.source.loop = true;
  studio.source.pitch = 1.5f;
  studio.source.Play();
  studio.Record(300);
  // 660 is 440 at a pitch of 1.5; a pause at the loop's seam would lose climbs and pull the number
  // down.
  EXPECT_NEAR(studio.Frequency(), 660, 1);
}

TEST(AudioMixer, MutesOneGroupAndLeavesTheOther) {
  Studio studio{Device::Loopback};
  studio.source.loop = true;
  studio.source.Play();
  studio.Record(20);
  const int fullPeak = studio.Peak();
  EXPECT_GT(fullPeak, 8000);

  AudioMixer::Find("Master")->SetFloat("MusicVolume", AudioMixer::silence);
  studio.source.volume = 0.5f;
  studio.Record(20);
  // The music volume is already at silence here, so half of the full peak shows that a source
  // outside that group still follows its own volume.
  EXPECT_NEAR(studio.Peak(), fullPeak / 2, fullPeak / 10);

  studio.source.group = MixerGroup::Music;
  studio.Record(20);
  EXPECT_LE(studio.Peak(), 1);
}

TEST(AudioClip, ABadOneIsRefusedAndAMissingOneIsLoggedOnce) {
  LogWatch log;
  Audio audio;
  EXPECT_THROW(AudioClip("noise", "OggS and nothing more"), std::runtime_error);
  log.ExpectError("sounds/nowhere.ogg");
  EXPECT_FALSE(AudioClip::Find("nowhere"));
  EXPECT_FALSE(AudioClip::Find("nowhere"));
  EXPECT_FALSE(AudioClip::Find(""));
  EXPECT_EQ(log.lines.size(), 1u);
}

}  // namespace
}  // namespace rivetta
