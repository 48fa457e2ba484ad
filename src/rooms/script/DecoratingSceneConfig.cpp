/*
 * Looks things up in the scene's script by name and hands out pointers into the lists held here. A
 * nested look-up goes from the room to the scene object to the index, and gives null at the first
 * step that finds nothing. What it returns belongs to the config and is good only while those
 * vectors stay unchanged.
 */
#include "rooms/script/DecoratingSceneConfig.h"

#include "engine/core/Lookup.h"

namespace rivetta {

const VisualObjectOverride* RoomConfig::GetObjectOverride(std::string_view objectName) const {
  return FindBy(objectOverrides, objectName, &VisualObjectOverride::visualObjectName);
}

// Gives each animation a pointer back to the list that holds it. The loops go by reference, since
// the address of a copy would dangle. If sceneObjectAnimations grows or moves afterwards, this has
// to run again.
void DecoratingSceneConfig::UpdateData() {
  for (RoomAnimationList& room : roomCharacterAnimations) {
    for (AnimationsList& list : room.sceneObjectAnimations) {
      for (CharacterAnimation& animation : list.animations) animation.animationList = &list;
    }
  }
}

const AnimationSequenceGroup* DecoratingSceneConfig::GetAnimationSequenceGroup(std::string_view name) const {
  // With animations switched off, a known group looks the same to the caller as an unknown one.
  // The other look-ups here do not test the flag.
  return animationsEnabled ? FindBy(animations, name, &AnimationSequenceGroup::groupName) : nullptr;
}

const RoomAnimationList* DecoratingSceneConfig::GetRoomAnimationList(std::string_view roomName) const {
  return FindBy(roomCharacterAnimations, roomName, &RoomAnimationList::roomName);
}

const AnimationsList* DecoratingSceneConfig::GetAnimationsForSceneObject(
    std::string_view roomName, std::string_view sceneObjectName) const {
  const RoomAnimationList* room = GetRoomAnimationList(roomName);
  return room ? FindBy(room->sceneObjectAnimations, sceneObjectName, &AnimationsList::sceneObjectName)
              : nullptr;
}

const CharacterAnimation* DecoratingSceneConfig::GetCharacterAnimation(std::string_view roomName,
                                                                       std::string_view sceneObjectName,
                                                                       int index) const {
  const AnimationsList* list = GetAnimationsForSceneObject(roomName, sceneObjectName);
  return list ? ElementAt(list->animations, index) : nullptr;
}

const DecoratingSceneConfig::ScaleAnimationSettings&
DecoratingSceneConfig::GetScaleAnimationSettingsOrDefault(std::string_view name) const {
  const auto* named = FindBy(scaleAnimationSettingsList, name, &ScaleAnimationSettings::name);
  // An unnamed or misspelt setting falls back to the shared one, so there is a result to refer to
  // and the caller needs no null check.
  return named ? *named : scaleAnimationSettings;
}

const RoomConfig* DecoratingSceneConfig::GetRoomConfig(std::string_view roomName) const {
  return FindBy(roomConfigs, roomName, &RoomConfig::roomName);
}

const AnimationBeats::Sequence* DecoratingSceneConfig::GetBeatsSequence(
    std::string_view groupName, std::string_view animationName) const {
  // The key is the predicate's own result: searching for true finds the first sequence whose group
  // and animation names both match.
  return FindBy(beatsSequences, true, [&](const AnimationBeats::Sequence& sequence) {
    return sequence.groupName == groupName && sequence.animationName == animationName;
  });
}

}  // namespace rivetta
