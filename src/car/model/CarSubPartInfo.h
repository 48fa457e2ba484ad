// What a designer says about one subpart: how it comes in or goes, what is said meanwhile, and how its nuts
// behave.
#pragma once

#include <string>
#include <vector>

#include "app/sound/SFXType.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/data/Fields.h"
#include "rooms/talk/TalkLine.h"

namespace rivetta {

class DrivePart;
class GameObject;
class PartHinge;

struct CarSubPartInfo {
  struct InfoBoxDescription {
    Handle<GameObject> handle;
    bool alwaysShow = false;
    std::string textToShow;
    RIVETTA_FIELDS(handle, alwaysShow, textToShow)
  };

  struct RotateSettings {
    bool enabled = false;
    Vec3 axis{};
    float initialAngle = 0;
    float outAngle = 0;
    Vec3 forwardDirection{};  // of its button, in the world
    RIVETTA_FIELDS(enabled, axis, initialAngle, outAngle, forwardDirection)

    Quat RotationWhen(bool isOpen) const { return AngleAxis(isOpen ? outAngle : initialAngle, axis); }
  };

  // Fitting
  Vec3 offset{};  // from home to the out position, in the parent's frame
  std::string displayName;
  std::string cameraName;
  bool removing = false;            // an old piece, which is taken off
  bool showAtStart = false;         // waits at the out position during the drag
  bool directControl = false;       // follows the drag
  bool skipAnimation = false;       // simply appears
  bool stopGoingUnderZero = false;  // never overshoots home
  bool changeSfxType = false;
  SFXType dragSfxType_ = SFXType::ButtonPress;

  // The change pulse
  bool showChangeAnimAfterIn = false;
  bool excludeSelfFromAnimation = false;
  bool overrideChangeAnimOffset = false;
  Vec3 changeAnimOffset = axis::up;

  // Talk. Only the first line of each list is said.
  std::vector<std::string> toSayBefore;
  std::vector<std::string> toSayBeforeWork;  // before an old piece is dragged off
  bool hideToSayWhenWorking = false;
  TalkCharacter character = TalkCharacter::M_CrossHands;

  // Once fitted
  std::vector<InfoBoxDescription> infoBoxes;
  RotateSettings rotateSettings;
  Handle<DrivePart> drivePart;
  Handle<PartHinge> hinge;

  // Nuts
  std::string nutTransformsPrefix;
  bool useNutOffseting = false;  // the nuts pull the piece its last `nutOffset` home
  float nutOffset = 0.05f;
  bool useForwardNutRotationForOffset = false;  // each nut's own +z is its way out
  bool letNutsFall = false;
  bool changeNutDuration = false;
  float nutDuration = 0.25f;
  bool autoShowNuts = false;  // those after this index turn by themselves:
  int nutIndexAfterAutoshowBegins = 0;
  float nutScale = 1;
  bool showNutTutorialHand = false;

  RIVETTA_FIELDS(offset, displayName, cameraName, removing, showAtStart, directControl, skipAnimation,
                 stopGoingUnderZero, changeSfxType, dragSfxType_, showChangeAnimAfterIn,
                 excludeSelfFromAnimation, overrideChangeAnimOffset, changeAnimOffset, toSayBefore,
                 toSayBeforeWork, hideToSayWhenWorking, character, infoBoxes, rotateSettings, drivePart,
                 hinge, nutTransformsPrefix, useNutOffseting, nutOffset, useForwardNutRotationForOffset,
                 letNutsFall, changeNutDuration, nutDuration, autoShowNuts, nutIndexAfterAutoshowBegins,
                 nutScale, showNutTutorialHand)

  SFXType sfxType() const { return changeSfxType ? dragSfxType_ : SFXType::CarDragStart; }
  Vec3 offsetDirection() const { return Normalized(offset); }
};

}  // namespace rivetta
