/*
 * Switches and fills the optional parts of the hat, and lets an outside animation read and set the
 * scale and offset of the rising figure.
 */
#include "match3/view/elements/MagicHatBehaviour.h"

#include <string>

#include "app/helpers/NXUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/text/TextRenderer.h"

namespace rivetta::NXMatch3 {

void MagicHatBehaviour::Init(ChipType chipType) {
  for (const ChipTypeLook& look : chipLooks) {
    // Widgets of the other looks are hidden in the same pass, so Init can be repeated with another
    // type. A widget listed under two looks follows the later one.
    for (GameObject* widget : look.widgetsToShow) NXUtil::SetActive(widget, look.chipType == chipType);
  }
}

void MagicHatBehaviour::SetCountActive(bool active) {
  NXUtil::SetActive(text, active);
  NXUtil::SetActive(nonCountObject, !active);
}

void MagicHatBehaviour::SetCount(int count) {
  if (text) text->text = std::to_string(count);
}

// Without a figure the getters give neutral values, scale 1 and offset 0.
Vec3 MagicHatBehaviour::bunnyScale() const { return bunnyTransform ? bunnyTransform->localScale() : Vec3{1}; }

Vec3 MagicHatBehaviour::bunnyOffset() const {
  return bunnyTransform ? bunnyTransform->localPosition() : Vec3{0};
}

void MagicHatBehaviour::SetBunnyScale(Vec3 scale) { NXUtil::SetScale(bunnyTransform, scale); }

void MagicHatBehaviour::SetBunnyOffset(Vec3 offset) {
  if (bunnyTransform) bunnyTransform->SetLocalPosition(offset);
}

}  // namespace rivetta::NXMatch3
