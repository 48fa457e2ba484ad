// Something on the car that opens and closes: a door that swings, a seat that slides, an engine that shakes.
// Its subparts move with it. A movement starts from wherever the last one had got to.
#pragma once

#include <vector>

#include "car/hinges/PartHingeType.h"
#include "car/model/CarModelSubpart.h"
#include "car/model/CarPartInfo.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace rivetta {

class PartHinge : public Component {
 public:
  enum class MovementType { Rotate, Shake, None, Move };

  struct ShakeSettings {
    float startFrequency = 1;
    float startAngleAmplitude = 1;
    float durationToStart = 0.5f;
    float frequency = 1;
    float angleAmplitude = 1;
    Vec3 axis = axis::forward;
    RIVETTA_FIELDS(startFrequency, startAngleAmplitude, durationToStart, frequency, angleAmplitude, axis)
  };

  struct MoveSettings {
    Vec3 offset{};
    RIVETTA_FIELDS(offset)
  };

  struct VisibleCondition {
    Handle<PartHinge> hinge;
    bool isOnWhenVisible = false;
    RIVETTA_FIELDS(hinge, isOnWhenVisible)

    bool shouldBeVisible() const { return !hinge || hinge->isOpen == isOnWhenVisible; }
  };

  // Shown while the hinge is open and that variation is selected.
  struct CustomizationDependantObjects {
    Handle<CarModelCustomization> customization;
    int variantIndex = 0;
    std::vector<Handle<GameObject>> transforms;
    RIVETTA_FIELDS(customization, variantIndex, transforms)
  };

  struct ConditionallyOn {
    PartList turnOnWhenOwned;
    std::vector<Handle<GameObject>> transforms;
    RIVETTA_FIELDS(turnOnWhenOwned, transforms)

    bool shouldTurnOn() const;
    void TurnOnIfShould() const;
  };

  SpritePtr onSprite, offSprite;
  MovementType movementType = MovementType::Rotate;
  Vec3 forwardDirection = axis::forward;  // see `buttonDirection`
  Handle<GameObject> transformToMove;     // see `movedObject`
  AudioClipPtr onClip, offClip;
  AudioClipPtr onAnimationFinishClip, offAnimationFinishClip;
  bool stopDefaultButtonSound = false;
  std::vector<VisibleCondition> visibleConditions;
  std::vector<Handle<PartHinge>> partsToCloseWhenClosing;
  Vec3 startMoverPosition{};
  PartHingeType hingeType = PartHingeType::Unknown;
  Handle<GameObject> handleTransform;
  std::vector<Handle<GameObject>> showWenOn;
  std::vector<CustomizationDependantObjects> customizationShowWhenOn;
  std::vector<ConditionallyOn> conditionalOnList;
  CarSubPartInfo::RotateSettings rotateSettings;
  ShakeSettings shakeSettings;
  MoveSettings moveSettings;
  PartList onlyShowWhenActive;
  bool changeButtonScale = false;
  float minScale = 3;
  float minDistance = 2;
  RIVETTA_FIELDS(onSprite, offSprite, movementType, forwardDirection, transformToMove, onClip, offClip,
                 onAnimationFinishClip, offAnimationFinishClip, stopDefaultButtonSound, visibleConditions,
                 partsToCloseWhenClosing, startMoverPosition, hingeType, handleTransform, showWenOn,
                 customizationShowWhenOn, conditionalOnList, rotateSettings, shakeSettings, moveSettings,
                 onlyShowWhenActive, changeButtonScale, minScale, minDistance)

  std::vector<Handle<CarModelSubpart>> parentedSubparts;
  bool isOpen = false;

  void AnimateOpen();
  // Closes those that depend on it too, each once.
  void AnimateClose();
  void ChangeRotation() { isOpen ? AnimateClose() : AnimateOpen(); }

  // Silent. They turn the hinge's own object, even when another is the one that it moves.
  void InstantReturnToClosedPosition() { JumpTo(false); }
  void InstantReturnToOpenPosition() { JumpTo(true); }

  // The subpart stays where it is in the world.
  void MakeMovableUnderHinge(CarModelSubpart& subpart);
  GameObject& movedObject() const { return transformToMove ? *transformToMove : gameObject(); }

  // Its button

  bool isOn() const { return isOpen; }
  bool isVisible() const;
  bool isAnyPartShowing() const;
  Vec3 positionToAttach() const;
  Vec3 buttonDirection() const {
    return movementType == MovementType::Rotate ? rotateSettings.forwardDirection : forwardDirection;
  }

  // Authoring
  void CallbackWhenBuildingCarModelFromEditor();

 private:
  void Update() override { openAnimation.StepOrClear(); }

  void CloseUnlessIn(std::vector<const PartHinge*>& closed);
  void AimateRotation();
  void SwitchObjects();
  void JumpTo(bool open);
  Vec3 slideEnd() const { return startMoverPosition + (isOpen ? moveSettings.offset : Vec3{}); }
  Routine DoSwingOrSlide();
  Routine DoShake();

  Routine openAnimation;
};
RIVETTA_ENUM_NAMES(PartHinge::MovementType, Rotate, Shake, None, Move)

}  // namespace rivetta
