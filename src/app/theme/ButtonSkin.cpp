/*
 * Every late update compares the look the button calls for with the one last shown, and redraws
 * only when they differ. The look decides the sprite, the height of the face and the caption's
 * style, while the squash is animated apart from it and scales the body alone.
 */
#include "app/theme/ButtonSkin.h"

#include <fmt/core.h>

#include "engine/core/Frame.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace rivetta::theme {
namespace {

constexpr float squashSeconds = 0.06f;
constexpr float squashedScale = 0.96f;
// How far the pressed sprites' faces lie below the others', in heights of the button.
constexpr float sinkDepth = 0.056f;

}  // namespace

// The tint is kept even while the button is switched off and shows grey, and returns once it is
// switched on.
void ButtonSkin::SetTint(Tint newTint) {
  tint = newTint;
  Show(WantedLook());
}

void ButtonSkin::OnEnable() {
  // A button hidden while held comes back at full size. `MakeButton` adds this component before it
  // sets `body`, hence the check.
  squash = 0;
  if (body) body->SetLocalScale(Vec3(1));
}

void ButtonSkin::LateUpdate() {
  if (WantedLook() != shown) Show(WantedLook());
  const float goal = button->isPressed() ? 1 : 0;
  if (squash == goal) return;
  // The whole way takes 0.06 seconds: a frame of 0.015 moves `squash` by 0.25, which scales the
  // body to 0.99.
  squash = MoveTowards(squash, goal, frame::UnscaledSeconds() / squashSeconds);
  body->SetLocalScale(Vec3(Lerp(1, squashedScale, squash)));
}

ButtonSkin::Look ButtonSkin::WantedLook() const {
  return {button->interactable() ? tint : Tint::Grey, button->isPressed()};
}

void ButtonSkin::Show(Look look) {
  // Noted even when there is no `shape`, or such a button would ask for a redraw in every frame.
  shown = look;
  if (!shape) return;
  shape->SetSprite(Sprite::Find(fmt::format("ui/buttons/{}{}{}", isRound ? "round_" : "", NameOf(look.tint),
                                            look.isSunk ? "_pressed" : "")));
  // On a body 84 high the face sinks by about 4.7.
  face->rect().SetAnchoredPosition({0, look.isSunk ? -sinkDepth * body->rect().size().y : 0});
  if (!caption) return;
  const float size = caption->style().size;
  caption->SetStyle(look.tint == Tint::Cream ? Heading(size) : Outlined(size, look.tint));
}

}  // namespace rivetta::theme
