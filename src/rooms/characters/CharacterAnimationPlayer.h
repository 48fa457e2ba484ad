// Plays one sequence at a time on a room's characters. Each goes through its own lines, and the sequence is
// complete when the last of them is through. One that is stopped or replaced never completes.
#pragma once

#include <string_view>
#include <vector>

#include "app/helpers/EnumeratorsList.h"
#include "engine/scene/Component.h"
#include "rooms/script/AnimationSequence.h"

namespace rivetta {

class CharacterAvatar;
class DecoratingScene;

// Tags an object that characters can be told to look at.
class CharacterSceneMarker : public Component {};

class CharacterAnimationPlayer : public Component {
 public:
  // Where the beat scripts' markers stand. Nothing plays those scripts.
  struct BeatMarkers {
    std::vector<Handle<GameObject>> markers;
    AnimationBeats::Sequence sequence;
    Handle<GameObject> root;
    bool initialized = false;
  };

  // What is playing. A new `Play` replaces all of it, also from within the completion of the last one.
  struct AnimationState {
    Routine animationEnumerator;
    const AnimationSequence* animationSequence = nullptr;
    ChangeAnimationArguments arguments;
  };

  std::vector<Handle<CharacterAvatar>> avatars;
  std::vector<Handle<GameObject>> markers;
  BeatMarkers beatMarkers;

  void Init(DecoratingScene& decoratingScene);

  // Without an animation it only stops the characters.
  void Play(const ChangeAnimationArguments& arguments);
  // For trying a sequence out: first makes exactly the objects of its test set-up owned, in the save too.
  void PlayWithSetup(const ChangeAnimationArguments& arguments);
  void Stop();
  void StopAvatarAnimations();
  void HideAvatars();

  // Still set when it has ended, but not after `Stop`.
  const AnimationSequence* lastAnimation() const { return animationState.animationSequence; }
  // Null when there is none of that name.
  CharacterAvatar* GetAvatar(std::string_view characterName) const;
  GameObject* GetMarker(std::string_view name) const;
  static float deltaTime();

 private:
  void Update() override { animationState.animationEnumerator.StepOrClear(); }

  Routine DoPlay();
  static Routine DoLines(Handle<CharacterAvatar> avatar, const CharacterAnimationSequence* part);

  Handle<DecoratingScene> scene;
  EnumeratorsList enumList;  // one routine for the lines of each character
  AnimationState animationState;
};

}  // namespace rivetta
