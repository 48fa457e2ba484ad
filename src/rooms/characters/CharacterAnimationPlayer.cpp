/*
 * Plays an animation sequence on the room's characters, side by side, and calls back when the last
 * has finished. Play replaces whatever was running and starts DoPlay, which runs one DoLines
 * routine for each character that has an avatar. The running routine and its arguments live
 * together in animationState, so clearing that ends the playback. Init must come before
 * PlayWithSetup, which works on the stored scene.
 */
#include "rooms/characters/CharacterAnimationPlayer.h"

#include "app/helpers/NXUtil.h"
#include "engine/core/Frame.h"
#include "rooms/characters/CharacterAvatar.h"
#include "rooms/scene/DecoratingScene.h"
#include "rooms/scene/VisualObjectBehaviour.h"
#include "rooms/screen/DecorateRoomScreen.h"
#include "rooms/script/DecoratingSceneConfig.h"

namespace rivetta {

void CharacterAnimationPlayer::Init(DecoratingScene& decoratingScene) {
  scene = decoratingScene;
  for (CharacterAvatar* avatar : avatars) avatar->InitWithDecoratingScene(decoratingScene);
}

void CharacterAnimationPlayer::Play(const ChangeAnimationArguments& arguments) {
  Stop();
  if (arguments.isNoAnimation()) return;
  animationState = {
      .animationEnumerator = DoPlay(), .animationSequence = arguments.animation, .arguments = arguments};
  // The first step is taken at once, so the avatars change within this call. The state must be
  // filled by then, because DoPlay reads its arguments from there.
  animationState.animationEnumerator.Step();
}

void CharacterAnimationPlayer::PlayWithSetup(const ChangeAnimationArguments& arguments) {
  if (arguments.isNoAnimation()) return Stop();
  for (VisualObjectBehaviour* view : scene->visualObjectBehaviours) {
    // Puts the room into the state that the sequence expects, which has to happen before it plays.
    // This overwrites the ownership of every object in the scene.
    view->visualObject.SetIsOwned(arguments.animation->testSetup.ShouldBeOwned(view->gameObject().name));
  }
  if (scene->roomScreen) scene->roomScreen->Init();
  scene->SetCharacterAlpha(1);
  Play(arguments);
}

void CharacterAnimationPlayer::Stop() {
  // Drops the running routine before it can reach its end, so a stopped sequence does not call
  // onComplete.
  animationState = {};
  StopAvatarAnimations();
}

void CharacterAnimationPlayer::StopAvatarAnimations() {
  for (CharacterAvatar* avatar : avatars) {
    avatar->StopAnimation();
    avatar->StopLookAt();
  }
}

void CharacterAnimationPlayer::HideAvatars() { NXUtil::Hide(avatars); }

CharacterAvatar* CharacterAnimationPlayer::GetAvatar(std::string_view characterName) const {
  for (CharacterAvatar* avatar : avatars) {
    if (avatar->gameObject().name == characterName) return avatar;
  }
  return nullptr;
}

GameObject* CharacterAnimationPlayer::GetMarker(std::string_view name) const {
  for (GameObject* marker : markers) {
    if (marker->name == name) return marker;
  }
  return nullptr;
}

float CharacterAnimationPlayer::deltaTime() { return frame::Seconds(); }

Routine CharacterAnimationPlayer::DoPlay() {
  StopAvatarAnimations();
  // Everyone starts hidden, and a character appears when one of its lines says so.
  HideAvatars();
  enumList.Clear();
  for (const CharacterAnimationSequence& part : animationState.arguments.animation->characters) {
    // A part whose character has no avatar here is passed over. The routine keeps a pointer to the
    // part, so the sequence must stay in place while it plays.
    if (CharacterAvatar* avatar = GetAvatar(part.characterName)) enumList.Add(DoLines(avatar, &part));
  }
  while (enumList.Update()) co_await nextFrame;
  // The completion may play the next sequence, which replaces the arguments.
  const Action onComplete = animationState.arguments.onComplete;
  Call(onComplete);
}

Routine CharacterAnimationPlayer::DoLines(Handle<CharacterAvatar> avatar,
                                          const CharacterAnimationSequence* part) {
  for (const CharacterAnimationLine& line : part->animationLines) {
    NXUtil::SetActive(avatar, line.isCharacterVisible);
    // The time is tested before it is advanced, so a pause of 0 still takes one frame.
    for (float time = 0; time <= line.pauseDuration;) {
      time += deltaTime();
      co_await nextFrame;
    }

    const CharacterAnimation* animation = line.GetCharacterAnimation(*DecoratingSceneConfig::instance());
    // A line without an animation serves to show or hide the character and to pause.
    if (!animation) continue;
    avatar->RunAnimation({.animation = animation});
    while (avatar->isAnimating()) co_await nextFrame;
  }
}

}  // namespace rivetta
