/*
 * Moves the handle with the pointer and hands each position to the callback given to Init, while
 * the tool reads the drag state in its own Update. A press and the start of a drag run the same
 * code, as do a release and a drag's end, so a press without movement also sprays.
 */
#include "car/spray/CarSprayToolTarget.h"

#include <utility>

#include "app/helpers/NXUtil.h"
#include "app/helpers/ParticleSystemHelper.h"
#include "app/navigation/NavigationManager.h"
#include "car/spray/CarSprayTool.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/scene/RectTransform.h"

namespace rivetta {

void CarSprayToolTarget::Init(std::function<void(Vec2)> onMoved, CarSprayTool& owner) {
  if (!uiCamera) uiCamera = NavigationManager::instance()->GetCamera();
  onDrag = std::move(onMoved);
  tool_ = owner;
  // Back to the default state, which puts the last position at the screen's centre, where the tool
  // places its model until the first press.
  dragState_ = {};
  NXUtil::Hide(sprayParticleSystem);
  SetPressed(false);
}

void CarSprayToolTarget::OnBeginDrag(const PointerEvent& event) {
  SetPosition(event);
  NXUtil::Show(sprayParticleSystem);
  SetPressed(true);
}

void CarSprayToolTarget::OnEndDrag(const PointerEvent& event) {
  // A release also reaches a hidden handle, whose step is over.
  if (isLive()) SetPosition(event);
  SetPressed(false);
}

void CarSprayToolTarget::SetPosition(const PointerEvent& pointer) {
  // A mouse can be dragged out of the window, where the handle could never be picked up again.
  GameObject& area = *gameObject().parent();
  const Rect limits = area.rect().localRect();
  const Vec3 world =
      uiCamera ? Vec3(Vec2(uiCamera->ScreenToWorldPoint({pointer.position, 0})), 0) : pointer.worldPosition;
  const Vec2 spot = area.InverseTransformPoint(world);
  // Only the handle is confined to its parent; the stored and reported position is the pointer's
  // own.
  gameObject().SetLocalPosition({glm::clamp(spot, limits.min(), limits.max()), 0});
  dragState_.lastScreenPosition = pointer.position;
  Call(onDrag, pointer.position);
}

void CarSprayToolTarget::SetPressed(bool isPressed) {
  ParticleSystemHelper::SetEmmisionActiveRecursive(sprayParticleSystem, isPressed);
  NXUtil::Hide(widgetsToHide);
  (isPressed ? pressedStyle : notPressedStyle).Apply();
  dragState_.isDragging = isPressed;
}

}  // namespace rivetta
