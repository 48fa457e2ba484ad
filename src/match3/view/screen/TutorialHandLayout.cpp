/*
 * Builds the tutorial hand under a given parent and wires its parts to the controller, which later
 * moves and fades the container as a whole.
 */
#include "app/theme/Theme.h"
#include "engine/particles/Trail.h"
#include "engine/ui/AlphaGroup.h"
#include "match3/view/screen/TutorialHandController.h"

namespace rivetta::NXMatch3 {

TutorialHandController& AddTutorialHand(GameObject& parent) {
  using namespace theme;
  constexpr float size = 120;
  // From the fingertip to the middle of the picture.
  constexpr Vec2 palmOffset{0.1f * size, -0.44f * size};

  GameObject& root = parent.AddChild("TutorialHand");
  // Switched off before the controller is added, so the hand stays unseen until Show turns it on.
  root.SetActive(false);
  auto& hand = root.AddComponent<TutorialHandController>();
  hand.handContainer = root.AddChild("Hand");
  hand.handAlpha = hand.handContainer->AddComponent<AlphaGroup>();

  hand.trail = hand.handContainer->AddChild("Trail").AddComponent<Trail>();
  hand.trail->lifetime = 0.45f;
  hand.trail->width = 30;
  hand.trail->headColor = palette::cream.WithAlpha(0.85f);
  hand.widgetsToHide = {hand.trail->gameObject()};

  Picture(*hand.handContainer, "Touch", "ui/ring", Center({48, 48}), colors::white.WithAlpha(0.8f));
  // With a size of 120 the offset is (12, -52.8), which leaves the fingertip at the container's
  // origin, the very point that the controller moves.
  Picture(*hand.handContainer, "Glove", "ui/icons/hand", Center(Vec2(size), palmOffset));
  return hand;
}

}  // namespace rivetta::NXMatch3
