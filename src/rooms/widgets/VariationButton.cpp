/*
 * Shows one variation's thumbnail and applies that variation when clicked. Init binds the button
 * to a panel, an object and an index, then fits the picture into the frame. Nothing is stored
 * about being chosen: Update compares the object's owned index with the button's own each frame,
 * so a click on one button also clears the mark on the others.
 */
#include "rooms/widgets/VariationButton.h"

#include "app/helpers/NXUtil.h"
#include "app/sound/NXSoundSystem.h"
#include "engine/ui/Image.h"
#include "rooms/scene/VisualObjectBehaviour.h"
#include "rooms/scene/VisualObjectVariation.h"
#include "rooms/widgets/VariationPanel.h"

namespace rivetta {

void VariationButton::Init(VariationPanel& panel, VisualObjectBehaviour& object, int index) {
  variationPanel = panel;
  visualObjectBehaviour = object;
  variationIndex = index;
  image->SetSprite(object.variations[index]->thumbnailSprite());
  // Without a thumbnail the image is switched off and Fit() returns early, leaving the old size
  // unused.
  image->SetEnabled(image->sprite() != nullptr);
  if (const SpritePtr& thumbnail = image->sprite()) {
    imageHeight = thumbnail->pixelSize.y;
    ratio = thumbnail->pixelSize.x / thumbnail->pixelSize.y;
  }
  Fit();
}

void VariationButton::OnClick() {
  // The index is stored and the variation shown first, so that activeVariation() below is the new
  // one when it is animated.
  visualObjectBehaviour->visualObject.SetOwnedVariationIndex(variationIndex);
  visualObjectBehaviour->ShowVariationBehaviour(variationIndex);
  visualObjectBehaviour->activeVariation()->ScaleAnimation(0, false);
  NXSoundSystem::Play(SFXType::Flip);
  variationPanel->ButtonCallback_OnChange();
}

// Starts at the frame's height and then shrinks to the room within the margins. In a frame 100 by
// 100 with side margins of -15, a thumbnail of ratio 2 starts 200 wide, is cut to 130 and ends 65
// high.
void VariationButton::Fit() {
  if (!image->sprite()) return;
  const Rect frame = background->rect().localRect();
  SetImageWidth(frame.width);
  SetImageHeight(frame.height);
  SetImageWidth(std::min(frame.width - static_cast<float>(leftMargin + rightMargin), imageWidth()));
  SetImageHeight(std::min(frame.height - static_cast<float>(topMargin + bottomMargin), imageHeight));

  const Rect room =
      Rect::Between(frame.min() + Vec2(leftMargin, bottomMargin), frame.max() - Vec2(rightMargin, topMargin));
  image->gameObject().SetLocalPosition({room.center(), image->gameObject().localPosition().z});
}

void VariationButton::Resize() { image->rect().SetSize({imageWidth(), imageHeight}); }

void VariationButton::SetImageWidth(float width) {
  imageHeight = width / ratio;
  Resize();
}

void VariationButton::SetImageHeight(float height) {
  imageHeight = height;
  Resize();
}

void VariationButton::Update() {
  NXUtil::SetActive(
      chosenMark,
      visualObjectBehaviour && visualObjectBehaviour->visualObject.ownedVariationIndex() == variationIndex);
}

}  // namespace rivetta
