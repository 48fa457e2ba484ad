// Helpers that every screen and view uses. A missing object is never an error, and a widget is touched only
// when its value differs, so a screen can apply its whole state in every frame.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/helpers/ObjectRef.h"
#include "app/runtime/RandomProvider.h"
#include "engine/core/Color.h"
#include "engine/core/Routine.h"
#include "engine/core/Signal.h"

namespace rivetta {

class AlphaGroup;
class Image;
class Label;
struct Sprite;

// Bit n stands for layer n.
struct LayerMask {
  int value = 0;
};

namespace NXUtil {

// Showing and hiding

void SetActive(ObjectRef object, bool active);
inline void Show(ObjectRef object) { SetActive(object, true); }
inline void Hide(ObjectRef object) { SetActive(object, false); }

void SetActive(const ObjectList auto& objects, bool active) {
  for (auto&& object : objects) SetActive(object, active);
}
void Show(const ObjectList auto& objects) { SetActive(objects, true); }
void Hide(const ObjectList auto& objects) { SetActive(objects, false); }

// Switches a component off, and leaves its object active.
void Disable(Component* component);
inline bool isPartOfHierarchy(ObjectRef object) { return object && object->parent(); }

// Widgets

void SetScale(ObjectRef object, Vec3 scale);
void SetFill(Image* image, float amount);
void SetSprite(Image* image, const std::shared_ptr<const Sprite>& sprite);
void SetColor(Image* image, Color color);
void SetAlpha(Image* image, float alpha);
void SetAlpha(AlphaGroup* group, float alpha);
void ChangeText(Label* label, std::string_view text);
void ChangeText(Label* label, int64_t number);
void ChangeText(std::span<const Handle<Label>> labels, std::string_view text);

// Texts

// False for one that is empty or only white space.
bool HasText(std::string_view text);
std::string FirstCharToUpper(std::string_view text);

// Geometry, in degrees

// The angle between `v` and up, negative when `v` points left or down.
float VisualRotationAngleUpAxis(Vec3 v);
// The same direction in [0, 360).
float Clamp0360(float angle);
// Positive anticlockwise.
float SignedAngle(Vec2 from, Vec2 to);
// Positive for a clockwise outline.
float SignedArea(std::span<const Vec2> vertices);
// World position and rotation, but local scale.
void CopyWorldTransform(ObjectRef from, ObjectRef to);

// The highest layer of the mask; 31 for an empty one.
int ToLayer(LayerMask mask);
void SetLayerRecursively(ObjectRef object, int layer);
inline void SetLayerRecursively(ObjectRef object, LayerMask mask) {
  SetLayerRecursively(object, ToLayer(mask));
}

namespace ColorProvider {
// One of eight debug colours, in turn.
Color GetColor(int index);
}  // namespace ColorProvider

// Lists

bool IsEmptyList(const std::ranges::range auto& list) { return std::ranges::empty(list); }

// Each element of `a` once for every equal element of `b`.
template <class T>
void Intersection(const std::vector<T>& a, const std::vector<T>& b, std::vector<T>& result) {
  result.clear();
  for (const T& element : a) result.insert(result.end(), std::ranges::count(b, element), element);
}

template <class T>
void RemoveNull(std::vector<T>& list) {
  std::erase_if(list, [](const T& element) { return !element; });
}

// Not every order is equally likely; the levels are tuned, and seeded runs recorded, with this one.
template <class T>
void Shuffle(std::vector<T>& list, RandomProvider& randomProvider) {
  const int count = static_cast<int>(list.size());
  for (int i = 0; i < count; ++i) std::swap(list[i], list[randomProvider.Range(0, count)]);
}

template <class T>
void Shuffle(std::vector<T>& list) {
  RandomProvider global;
  Shuffle(list, global);
}

// Routines and callbacks

// Steps, and empties a routine that ends without having put a successor in its place.
inline bool UpdateEnumerator(Routine& routine) { return routine.StepOrClear(); }
inline void StepOrClear(Routine& routine) { routine.StepOrClear(); }
using rivetta::Call;

}  // namespace NXUtil
}  // namespace rivetta
