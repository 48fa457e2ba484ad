/*
 * Fits the balloon's height to its text and, late in the frame, shifts it sideways within the
 * screen.
 */
#include "rooms/characters/CharacterSpeachBubble.h"

#include "app/helpers/NXUtil.h"
#include "engine/render/Screen.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Label.h"

namespace rivetta {
namespace {

constexpr float textPadding = 46;
constexpr float gapToScreenEdge = 8;

}  // namespace

void CharacterSpeachBubble::SetActive(bool active) { gameObject().SetActive(active); }

void CharacterSpeachBubble::SetText(std::string_view text) {
  NXUtil::ChangeText(label, text);
  // Read after the text has changed, since the new words decide the label's height.
  balloon->rect().SetSize({balloon->rect().size().x, label->rect().size().y + textPadding});
}

void CharacterSpeachBubble::SetAlpha(float alpha) { NXUtil::SetAlpha(mainCanvasGroup, alpha); }

void CharacterSpeachBubble::LateUpdate() {
  // On a screen 640 wide, a balloon of 200 may stray 320 - 100 - 8 = 212 from the middle. With the
  // speaker at 250 it shifts by -38.
  const float reach = (screen::width - balloon->rect().size().x) / 2 - gapToScreenEdge;
  const float x = gameObject().position().x;
  balloon->SetLocalPosition({Clamp(x, -reach, reach) - x, balloon->localPosition().y, 0});
}

}  // namespace rivetta
