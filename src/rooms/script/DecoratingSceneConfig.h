// The characters' script for every room, the library of animations that it refers to, and how bought objects
// grow into place. It does not change while the game runs. Every look-up gives the first match, or null.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/singletons/AssetSingleton.h"
#include "engine/core/Curve.h"
#include "rooms/layout/VisualObjectOverride.h"
#include "rooms/script/AnimationSequence.h"
#include "rooms/script/CharacterAnimation.h"

namespace rivetta {

// A room that has none of these ignores its objects' own overrides too.
struct RoomConfig {
  std::string roomName;
  std::vector<VisualObjectOverride> objectOverrides;  // tried out in developer mode
  RIVETTA_FIELDS(roomName, objectOverrides)

  const VisualObjectOverride* GetObjectOverride(std::string_view objectName) const;
};

class DecoratingSceneConfig : public AssetSingleton<DecoratingSceneConfig> {
 public:
  struct ScaleAnimationSettings {
    std::string name;
    Vec3 scaleFrom{0};
    Curve scaleCurve;
    float duration = 0;
    Vec3 localPositionFrom{0};
    Curve localPositionCurve;
    RIVETTA_FIELDS(name, scaleFrom, scaleCurve, duration, localPositionFrom, localPositionCurve)
  };

  bool animationsEnabled = false;
  Curve headAnimationCurve;
  Vec3 speachBubbleHeadOffset{0};
  std::vector<AnimationBeats::Sequence> beatsSequences;
  std::vector<AnimationSequenceGroup> animations;
  std::vector<RoomAnimationList> roomCharacterAnimations;
  ScaleAnimationSettings scaleAnimationSettings;
  std::vector<ScaleAnimationSettings> scaleAnimationSettingsList;
  std::vector<RoomConfig> roomConfigs;
  RIVETTA_FIELDS(animationsEnabled, headAnimationCurve, speachBubbleHeadOffset, beatsSequences, animations,
                 roomCharacterAnimations, scaleAnimationSettings, scaleAnimationSettingsList, roomConfigs)

  void UpdateData() override;

  const AnimationSequenceGroup* GetAnimationSequenceGroup(std::string_view name) const;
  const RoomAnimationList* GetRoomAnimationList(std::string_view roomName) const;
  const AnimationsList* GetAnimationsForSceneObject(std::string_view roomName,
                                                    std::string_view sceneObjectName) const;
  const CharacterAnimation* GetCharacterAnimation(std::string_view roomName, std::string_view sceneObjectName,
                                                  int index) const;
  const ScaleAnimationSettings& GetScaleAnimationSettingsOrDefault(std::string_view name) const;
  const RoomConfig* GetRoomConfig(std::string_view roomName) const;
  const AnimationBeats::Sequence* GetBeatsSequence(std::string_view groupName,
                                                   std::string_view animationName) const;
};

}  // namespace rivetta
