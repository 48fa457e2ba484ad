// What fitting a part needs of the screen around it: the car's scene, the hand tools, and two ways of asking
// the player for something.
#pragma once

#include <functional>
#include <string>

#include "app/sound/SFXType.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace rivetta {

class CarScene;
class InputHandler;
class ScrewdriverTool;
class VariantGroup;

namespace NXMatch3 {
class TutorialHandController;
}

class Workbench : public Component {
 public:
  // A drag along the exact line between two points of the world, which also counts when it overshoots.
  struct Drag {
    std::string displayName;
    Vec3 buttonHandlePosition{};     // where it ends
    Vec3 directionHandlePosition{};  // where it comes from
    bool reverse = false;            // anchored at its start instead of its end
    // Ends by itself once no more than this share of the way is left.
    bool useMinDistanceToConfirm = false;
    float minDistance = 0;
    SFXType soundFxType = SFXType::CarDragStart;
    std::function<void(float distancePercent)> onDrag;  // with the share that is left; may be empty
    Action onDone;                                      // also when it is cancelled
  };

  Handle<ScrewdriverTool> screwdriverTool;
  Handle<InputHandler> inputHandler;  // over the 3-D view
  Handle<NXMatch3::TutorialHandController> tutorialHand;

  // Null while no car is loaded.
  virtual CarScene* scene() const = 0;
  virtual void ShowDrag(Drag drag) = 0;
  virtual void ShowVariations(VariantGroup& group, Action onChange, Action onClosed) = 0;
};

}  // namespace rivetta
