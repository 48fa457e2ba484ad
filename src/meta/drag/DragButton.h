// The card of a drag panel. It bobs towards the target until it is taken, follows the pointer, and
// snaps home when let go.
#pragma once

#include <memory>

#include "engine/core/Curve.h"
#include "engine/data/Fields.h"
#include "engine/input/PointerEvent.h"
#include "engine/scene/Component.h"

namespace rivetta {

class Camera;
class Sprite;
class Trail;

// Where the interface's camera puts a pointer, on the interface's plane. The camera is looked up on first use
// and kept in `cache`; without one the event's own point serves.
Vec3 PointerOnInterface(Handle<Camera>& cache, const PointerEvent& event);

// The panel that a drag button reports to.
class IDragPanel {
 public:
  virtual ~IDragPanel() = default;

  virtual GameObject& dropTarget() const = 0;
  virtual void OnDragStart() = 0;
  virtual void OnDrag() = 0;
  virtual void OnDragEnd() = 0;
  // A press and a release with no drag between them.
  virtual void OnButtonClick() {}
};

class DragButton : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  struct Settings {
    float bobDuration = 0;
    float bobDisplace = 0;
    Curve animationCurve;  // of seconds
    float pressScale = 1.3f;
    RIVETTA_FIELDS(bobDuration, bobDisplace, animationCurve, pressScale)
  };

  static const Settings& settings();

  Handle<Trail> trailRenderer;
  // These two carry the bob.
  Handle<GameObject> offsetTransform;
  Handle<GameObject> arrowOffsetTransform;

  // The card does not show the sprite.
  void Init(Handle<IDragPanel> owner, std::shared_ptr<const Sprite> sprite = nullptr);
  void StopAnimation();
  // Starts the bob anew.
  void ResetOffsetTransform();
  // Whether it would, standing there at that scale. Both count as round.
  bool TouchesTarget(Vec3 worldPosition, float scale) const;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  void Update() override;
  void ReturnHome();
  Routine DoAnimate();

  Handle<Camera> uiCamera_;
  Handle<IDragPanel> panel;
  bool dragging = false;
  bool isDrag = false;  // since the last press
  Routine animationEnum;
};

}  // namespace rivetta
