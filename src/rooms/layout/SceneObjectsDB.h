// The settings that a designer gives each room object, and how much of a room's picture must stay in view.
#pragma once

#include <string>
#include <vector>

#include "app/singletons/AssetSingleton.h"
#include "meta/wallet/CurrencyType.h"
#include "rooms/layout/VisualObjectOverride.h"

namespace rivetta {

class SceneObjectsDB : public AssetSingleton<SceneObjectsDB> {
 public:
  enum class AnimationType { ScaleAnimation };

  struct SceneObjectInfo {
    std::string objectName;
    std::string displayName;
    std::vector<std::string> backwardDependencies;  // objects that must be owned first
    SingleCurrencyPrice price{1, CurrencyType::diamonds};
    bool autoSelect = false;  // offered unasked, again and again, until it is bought
    std::vector<std::string> toSayAfterOpen;
    int groupIndex = -1;  // a group unlocks once all of the one before it is owned
    bool isMarkersAbove = false;
    std::string thumbnailNamePrefix;
    std::string iconSpriteName;
    AnimationType animationType = AnimationType::ScaleAnimation;
    std::string animationSettingsName;
    bool usedDashedLineForIconHandlePosition = false;
    bool hideCharacterWhenSelectingVariations = false;
    bool isVisualObjectOverriden = false;
    VisualObjectOverride objectOverride;
    std::string sceneName;
    RIVETTA_FIELDS(objectName, displayName, backwardDependencies, price, autoSelect, toSayAfterOpen,
                   groupIndex, isMarkersAbove, thumbnailNamePrefix, iconSpriteName, animationType,
                   animationSettingsName, usedDashedLineForIconHandlePosition,
                   hideCharacterWhenSelectingVariations, isVisualObjectOverriden, objectOverride, sceneName)
  };

  struct SceneDependencies {
    std::string name;
    std::string assetsPath;
    std::vector<SceneObjectInfo> objectInfos;
    RIVETTA_FIELDS(name, assetsPath, objectInfos)
  };

  // In the picture's pixels.
  struct MarginsInfo {
    int totalWidth = 0, leftMargin = 0, rightMargin = 0;
    int totalHeight = 0, bottomMargin = 0, topMargin = 0;
    RIVETTA_FIELDS(totalWidth, leftMargin, rightMargin, totalHeight, bottomMargin, topMargin)

    Vec2 visibleScenePercent() const {
      return 1.0f - Vec2(leftMargin + rightMargin, bottomMargin + topMargin) / Vec2(totalWidth, totalHeight);
    }
    Vec2 marginsOffset() const { return Vec2(rightMargin - leftMargin, bottomMargin - topMargin); }
  };

  std::vector<SceneDependencies> scenes;
  MarginsInfo maxMargins;
  MarginsInfo minMargins;
  RIVETTA_FIELDS(scenes, maxMargins, minMargins)
};
RIVETTA_ENUM_NAMES(SceneObjectsDB::AnimationType, ScaleAnimation)

}  // namespace rivetta
