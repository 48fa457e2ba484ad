/*
 * Keeps one record per pointer id and finds it by a linear search. A press overwrites the whole
 * record, a drag moves its position, and a release compares the record with the values stored at
 * the press to decide whether to emit a click. The queries only read these records, so their
 * answers change with the events and with `Clear`.
 */
#include "app/input/InputHandler.h"

#include <algorithm>

#include "engine/core/Frame.h"

namespace rivetta {
namespace {

auto* Find(auto& pointers, int id) {
  const auto found = std::ranges::find(pointers, id, &InputHandler::PointerData::pointerId);
  return found == pointers.end() ? nullptr : &*found;
}

}  // namespace

int InputHandler::NumberOfPointersDown() const {
  return static_cast<int>(std::ranges::count_if(inputPointers, &PointerData::isDown));
}

InputHandler::PointerData* InputHandler::FirstDownPointer() {
  const auto found = std::ranges::find_if(inputPointers, &PointerData::isDown);
  return found == inputPointers.end() ? nullptr : &*found;
}

// Clearing keeps the capacity, so repeated calls soon stop allocating. The pointers lead to the
// live records, not to copies.
const std::vector<InputHandler::PointerData*>& InputHandler::DownPointers() {
  downPointers_.clear();
  for (PointerData& pointer : inputPointers) {
    if (pointer.isDown) downPointers_.push_back(&pointer);
  }
  return downPointers_;
}

bool InputHandler::IsDown(int id) const {
  const PointerData* pointer = Find(inputPointers, id);
  return pointer && pointer->isDown;
}

Vec2 InputHandler::Position(int id) const {
  const PointerData* pointer = Find(inputPointers, id);
  return pointer ? pointer->position : Vec2{0, 0};
}

InputHandler::PointerData* InputHandler::GetPointerData(int id) { return Find(inputPointers, id); }

// `AddPointerData` appends without looking, so this search is what keeps the ids unique. Of two
// records with one id, `Find` would reach only the earlier.
InputHandler::PointerData& InputHandler::GetOrCreatePointerData(int id) {
  PointerData* pointer = GetPointerData(id);
  return pointer ? *pointer : AddPointerData(id);
}

void InputHandler::Clear() {
  for (PointerData& pointer : inputPointers) pointer.isDown = false;
}

void InputHandler::OnPointerDown(const PointerEvent& event) {
  GetOrCreatePointerData(event.pointerId) = {.pointerId = event.pointerId,
                                             .position = event.position,
                                             .isDown = true,
                                             .downFrame = frame::Count(),
                                             .startPosition = event.position,
                                             .downTime = frame::UnscaledTime()};
}

void InputHandler::OnPointerUp(const PointerEvent& event) {
  PointerData& pointer = GetOrCreatePointerData(event.pointerId);
  pointer.isDown = false;
  // Has to come before `IsClick`, which measures the distance to this position.
  pointer.position = event.position;
  if (IsClick(pointer)) onClick.Emit(event.position);
}

void InputHandler::OnDrag(const PointerEvent& event) {
  GetOrCreatePointerData(event.pointerId).position = event.position;
}

bool InputHandler::IsClick(const PointerData& released) const {
  // Counting frames as well lets a tap through when a slow frame stretches it.
  const bool isShort =
      frame::UnscaledTime() - released.downTime < minTime || frame::Count() - released.downFrame < minFrames;
  // Only the two end points count, so a drag that returns to its start has not moved. From (10,
  // 10) to (14, 13) is 5, within the default 6. A press of 0.5 that spans 2 frames is still short,
  // since 2 < 3.
  return isShort &&
         glm::distance(released.startPosition, released.position) <= static_cast<float>(minDistance);
}

}  // namespace rivetta
