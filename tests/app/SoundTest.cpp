/*
 * Plays effects, music and loops through NXSoundSystem and reads the result from its audio sources
 * and the mixer. The fixture swaps in a small sound table in which each entry uses the same tone,
 * and builds the system on a bare stack. The tests step the game between calls because the moment
 * of a call counts: the same effect starts once a frame, and a loop's volume grows with time.
 */
#include <gmock/gmock.h>

#include "app/sound/NXSoundSystem.h"
#include "app/sound/SoundPlayer.h"
#include "app/sound/ToggleSoundsButton.h"
#include "app/theme/Controls.h"
#include "engine/audio/AudioSource.h"
#include "support/BareStack.h"
#include "support/TestData.h"

namespace rivetta {
namespace {

using testing::ElementsAre;

constexpr const char* soundTable = R"({
  "defaultMusic": "MainMenuMusic",
  "musics": [{"musicType": "MainMenuMusic", "clip": "tone"}, {"musicType": "GameMusic", "clip": "tone"}],
  "soundFxList": [
    {"clipType": "ChipSwap", "clip": "tone"},
    {"clipType": "PlainMatch", "clip": "tone", "variationList": [{"volume": 0}, {"pitch": 1.5}, {"pitch": 2}]}],
  "loopSoundFxList": [
    {"clipType": "Drill", "clip": "tone", "changeAmplitude": true, "amplitudeDuration": 1, "toAmplitude": 0.8}]})";

class Sounds : public testing::Test {
 protected:
  Sounds() { Build(); }

  void Build() {
    // The table refers to the tone by name, so the clip must be known before the system is
    // created.
    Audio::current().AddClip(ToneClip());
    BareStack stack{game};
    sounds = NXSoundSystem::Create(stack.root);
    stack.nav.objectsList.push_back({sounds->gameObject(), false});
    game.Step();
  }

  std::vector<float> playingPitches() const {
    std::vector<float> pitches;
    for (const auto& data : sounds->audioClipsSources) {
      if (data.audioSource->isPlaying()) pitches.push_back(data.audioSource->pitch);
    }
    return pitches;
  }

  std::string playingMusic() const {
    // Names are joined, so two musics at once would show as one long name.
    std::string names;
    for (const MusicSource& music : sounds->musics)
      names += music.source->isPlaying() ? EnumName(music.musicType) : "";
    return names;
  }

  HeadlessGame game{{.replacements = {{"Sounds", soundTable}}}};
  Handle<NXSoundSystem> sounds;
};

TEST_F(Sounds, AnEffectStartsOnceAFrameAndSourcesAreReused) {
  for (int frame = 0; frame < 3; ++frame, game.Step()) {
    NXSoundSystem::Play(SFXType::ChipSwap);
    NXSoundSystem::Play(SFXType::ChipSwap);
  }
  EXPECT_EQ(playingPitches().size(), 3u);

  game.StepSeconds(1);
  // Clips given directly are not held to one a frame. The earlier tones have ended, so two of the
  // three sources are used again.
  NXSoundSystem::Play(ToneClip());
  NXSoundSystem::Play(ToneClip());
  EXPECT_EQ(playingPitches().size(), 2u);
  EXPECT_EQ(sounds->audioClipsSources.size(), 3u);
}

TEST_F(Sounds, VariationsAreClampedAndSilentOnesTakeNoSource) {
  // BombExplode has no entry, and variation 0 of PlainMatch has volume 0.
  NXSoundSystem::Play(SFXType::BombExplode);
  NXSoundSystem::Play(SFXType::PlainMatch);
  EXPECT_THAT(sounds->audioClipsSources, testing::IsEmpty());
  // Index 7 is brought down to the last variation, 2, whose pitch is 2.
  NXSoundSystem::Play({SFXType::PlainMatch, 7});
  NXSoundSystem::Play({.soundType = SFXType::PlainMatch, .variationIndex = 1, .frameNumber = 999});
  EXPECT_THAT(playingPitches(), ElementsAre(2, 1.5f));
}

TEST_F(Sounds, OneMusicPlaysAtATime) {
  game.StepSeconds(2);
  EXPECT_EQ(playingMusic(), "MainMenuMusic");
  NXSoundSystem::Play(MusicType::GameMusic);
  EXPECT_EQ(playingMusic(), "GameMusic");
  NXSoundSystem::Play(MusicType::NoMusic);
  EXPECT_EQ(playingMusic(), "");
}

TEST_F(Sounds, ALoopRampsWhileItPlaysAndStartsOverAfterAStop) {
  LoopSoundFxClip* drill = sounds->GetLoop(LoopSFXType::Drill);
  for (int frame = 0; frame < 3; ++frame) {
    NXSoundSystem::ResumePlay(drill);
    game.Step(1, 0.25f);
    NXSoundSystem::Update(drill);
  }
  // Three frames of 0.25 s are 0.75 of the one-second ramp, and 0.75 × 0.8 = 0.6.
  EXPECT_FLOAT_EQ(drill->source->volume, 0.6f);
  EXPECT_EQ(drill->source->pitch, 1);

  NXSoundSystem::Stop(drill);
  EXPECT_FALSE(drill->source->isPlaying());
  NXSoundSystem::ResumePlay(drill);
  EXPECT_EQ(drill->source->volume, 0);
}

// A sounding button plays its effect once for each click, and an object that sounds when shown does so
// each time it is shown.
TEST_F(Sounds, ObjectsPlayTheirOwnSoundsWhenClickedAndWhenShown) {
  auto& button = game.AddRoot("Button").AddComponent<Button>();
  theme::Sounding(button, SFXType::ChipSwap);
  GameObject& panel = game.AddRoot("Panel");
  // Hidden before the component is added, so that adding it does not count as a show.
  panel.SetActive(false);
  panel.AddComponent<PlaySoundOnShow>(SFXType::ChipSwap);

  button.onClick.Emit();
  game.Step();
  EXPECT_EQ(playingPitches().size(), 1u);
  // Each show needs its own frame, as the effect starts once a frame: 1 + 2 = 3.
  for (int show = 0; show < 2; ++show, game.Step()) {
    panel.SetActive(true);
    panel.SetActive(false);
  }
  EXPECT_EQ(playingPitches().size(), 3u);
}

TEST_F(Sounds, MusicThatIsSwitchedOffStaysOffAfterARestart) {
  GameObject& cross = game.AddRoot("Cross");
  auto& toggle = game.AddRoot("Toggle").AddComponent<ToggleSoundsButton>();
  toggle.offStyle.Hide(cross);
  toggle.ButtonCallback_OnClick();
  EXPECT_FALSE(cross.activeSelf());
  EXPECT_EQ(Audio::current().mixer.Decibels(MixerGroup::Music), -80);

  game.Restart();
  // The restart took the old scene with it, so the system is built again. The switch is read back
  // from what the last run saved.
  Build();
  EXPECT_EQ(Audio::current().mixer.Gain(MixerGroup::Music), 0);
  EXPECT_EQ(Audio::current().mixer.Gain(MixerGroup::Effects), 1);
}

}  // namespace
}  // namespace rivetta
