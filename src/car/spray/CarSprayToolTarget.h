// The handle of the spray tool. It follows the finger, and reports where it is at the press, at every move
// and at the release.
#pragma once

#include <functional>
#include <vector>

#include "app/helpers/VisualStyleSet.h"
#include "engine/input/PointerEvent.h"
#include "engine/render/Screen.h"
#include "engine/scene/Component.h"

namespace rivetta {

class Camera;
class CarSprayTool;
class ParticleSystem;

class CarSprayToolTarget : public Component,
                           public IPointerDownHandler,
                           public IPointerUpHandler,
                           public IBeginDragHandler,
                           public IDragHandler,
                           public IEndDragHandler {
 public:
  struct DragState {
    bool isDragging = false;
    Vec2 lastScreenPosition = screen::size / 2.0f;
  };

  Handle<ParticleSystem> sprayParticleSystem;
  std::vector<Handle<GameObject>> widgetsToHide;
  VisualStyleSet notPressedStyle, pressedStyle;
  // At the centre of the screen. Its width is how far to the left of the finger the stream lands.
  Handle<GameObject> sizeOffsetTransform;

  void Init(std::function<void(Vec2 screenPosition)> onMoved, CarSprayTool& owner);
  const DragState& dragState() const { return dragState_; }
  CarSprayTool* tool() const { return tool_; }

  void OnPointerDown(const PointerEvent& event) override { OnBeginDrag(event); }
  void OnPointerUp(const PointerEvent& event) override { OnEndDrag(event); }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override { SetPosition(event); }
  void OnEndDrag(const PointerEvent& event) override;

 private:
  void SetPosition(const PointerEvent& pointer);
  void SetPressed(bool isPressed);

  // Taken from the screen stack at the first `Init`.
  Handle<Camera> uiCamera;
  std::function<void(Vec2)> onDrag;
  DragState dragState_;
  Handle<CarSprayTool> tool_;
};

}  // namespace rivetta
