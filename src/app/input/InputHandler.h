// Tracks every pointer that presses its area of the screen, and reports a short press that hardly moves as a
// click. A pointer's record stays where it is, and is kept after the release.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/input/PointerEvent.h"
#include "engine/scene/Component.h"

namespace rivetta {

class InputHandler : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
 public:
  struct PointerData {
    int pointerId = 0;
    Vec2 position{0, 0};
    bool isDown = false;
    int64_t downFrame = 0;
    Vec2 startPosition{0, 0};
    float downTime = 0;  // unscaled
  };

  // A click moves no further than this, and is shorter than either of the other two.
  int minDistance = 6;
  float minTime = 0.3f;
  int minFrames = 3;

  // With the screen position of the release.
  Signal<Vec2> onClick;

  bool IsAnyDown() const { return NumberOfPointersDown() > 0; }
  int NumberOfPointersDown() const;
  // These two go by the order in which the pointers were first seen. The next call refills the list.
  PointerData* FirstDownPointer();
  const std::vector<PointerData*>& DownPointers();

  bool IsDown(int id) const;
  bool IsUp(int id) const { return !IsDown(id); }
  // Zero for a pointer that was never seen.
  Vec2 Position(int id) const;

  PointerData* GetPointerData(int id);
  PointerData& GetOrCreatePointerData(int id);
  PointerData& AddPointerData(int id) { return inputPointers.emplace_back(PointerData{.pointerId = id}); }

  // Marks every pointer as released, without a click.
  void Clear();

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override { OnDrag(event); }
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override { OnDrag(event); }

 private:
  bool IsClick(const PointerData& released) const;

  std::vector<PointerData*> downPointers_;
  std::deque<PointerData> inputPointers;
};

}  // namespace rivetta
