/*
 * Setters that ignore a missing object or widget, and small functions for text, angles, outlines
 * and layers. Activity, sprites and text are compared first and written only when they differ.
 */
#include "app/helpers/NXUtil.h"

#include <array>
#include <bit>
#include <cmath>

#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace rivetta::NXUtil {

void SetActive(ObjectRef object, bool active) {
  // Compares the object's own flag, so an object under an inactive parent can still be switched.
  if (object && object->activeSelf() != active) object->SetActive(active);
}

void Disable(Component* component) {
  if (component) component->SetEnabled(false);
}

void SetScale(ObjectRef object, Vec3 scale) {
  if (object) object->SetLocalScale(scale);
}

void SetFill(Image* image, float amount) {
  if (image) image->SetFillAmount(amount);
}

void SetSprite(Image* image, const SpritePtr& sprite) {
  if (image && image->sprite() != sprite) image->SetSprite(sprite);
}

void SetColor(Image* image, Color color) {
  if (image) image->SetColor(color);
}

void SetAlpha(Image* image, float alpha) {
  if (image) image->SetColor(image->color().WithAlpha(alpha));
}

void SetAlpha(AlphaGroup* group, float alpha) {
  if (group) group->SetAlpha(alpha);
}

void ChangeText(Label* label, std::string_view text) {
  if (label && label->text() != text) label->SetText(std::string(text));
}

void ChangeText(Label* label, int64_t number) { ChangeText(label, std::to_string(number)); }

void ChangeText(std::span<const Handle<Label>> labels, std::string_view text) {
  for (Label* label : labels) ChangeText(label, text);
}

bool HasText(std::string_view text) { return text.find_first_not_of(" \t\n\v\f\r") != text.npos; }

std::string FirstCharToUpper(std::string_view text) {
  std::string result{text};
  // Only ASCII letters are raised. The first byte of a multibyte character is left alone, which
  // keeps the text intact.
  if (!result.empty() && result[0] >= 'a' && result[0] <= 'z') result[0] += 'A' - 'a';
  return result;
}

float VisualRotationAngleUpAxis(Vec3 v) {
  const float angle = Angle(axis::up, v);
  // `Angle` has no sign, so the side is read from `v`: (1, 1) gives 45, (-1, 1) gives -45 and (1,
  // -1) gives -135.
  return v.x < 0 || v.y < 0 ? -angle : angle;
}

float Clamp0360(float angle) {
  // Rounding up leaves a rest of zero or less, which is then lifted by a turn: 370 becomes -350,
  // then 10, while 360 gives 0.
  const float rest = angle - std::ceil(angle / 360) * 360;
  return rest < 0 ? rest + 360 : rest;
}

float SignedAngle(Vec2 from, Vec2 to) {
  // The sign is that of the cross product: from (1, 0) to (0, 1) it is 1, which gives 90.
  return Angle(Vec3{from, 0}, Vec3{to, 0}) * Sign(from.x * to.y - from.y * to.x);
}

float SignedArea(std::span<const Vec2> vertices) {
  float sum = 0;
  for (size_t i = 0; i < vertices.size(); ++i) {
    const Vec2 from = vertices[i];
    const Vec2 to = vertices[(i + 1) % vertices.size()];
    // Each edge adds twice the area between itself and the x axis, and the modulo closes the
    // outline. The square (0, 0), (0, 1), (1, 1), (1, 0) sums to 2, so its area is 1.
    sum += (to.x - from.x) * (from.y + to.y);
  }
  return sum / 2;
}

void CopyWorldTransform(ObjectRef from, ObjectRef to) {
  if (!from || !to) return;
  to->SetPosition(from->position());
  to->SetLocalScale(from->localScale());
  to->SetRotation(from->rotation());
}

int ToLayer(LayerMask mask) {
  // A mask of 12 has bits 2 and 3 set and is four bits wide, which gives 3. A negative mask has
  // bit 31 set, so 31 is its highest layer as well.
  return mask.value < 1 ? 31 : static_cast<int>(std::bit_width(static_cast<unsigned>(mask.value))) - 1;
}

void SetLayerRecursively(ObjectRef object, int layer) {
  if (object) object->SetLayerRecursively(layer);
}

Color ColorProvider::GetColor(int index) {
  constexpr Color red{1, 0, 0}, green{0, 1, 0}, blue{0, 0, 1}, cyan{0, 1, 1};
  constexpr Color grey{0.5f, 0.5f, 0.5f}, magenta{1, 0, 1}, yellow{1, 1, 0};
  constexpr std::array palette{red, green, blue, cyan, grey, magenta, colors::white, yellow};
  // Negative indices are caught first, because the modulo is unsigned. Index 8 wraps round to red.
  return index < 0 ? red : palette[index % palette.size()];
}

}  // namespace rivetta::NXUtil
