/*
 * Sets the shadow's strength once in Init, then keeps its x on the board container's after each
 * frame's updates. Init stores the game first, since SetPosition does nothing without it.
 */
#include "match3/view/screen/UIBoardShadow.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "match3/game/Match3Game.h"

namespace rivetta::NXMatch3 {

void UIBoardShadow::Init(Match3Game& owner) {
  game = owner;
  SetPosition();
  gameObject().SetActive(true);

  const float emptyShare = static_cast<float>(owner.level.GetNumberOfEmptyRowsAtBottom()) /
                           static_cast<float>(std::max(1, owner.level.size.height));
  const float covered = (1 - emptyShare) * owner.BoardWorldSize().y * owner.boardContainerScale();
  // A board that covers the full height keeps the normal alpha. At 0.9 of it faintness is 0.5 and
  // the alpha 0.75 of normal; at 0.8 it is half.
  const float faintness = InverseLerp(1, 0.8f, covered / owner.PlayAreaWorldSize().y);
  shadowImage->SetAlpha((1 - 0.5f * faintness) * normalColor.a);
}

void UIBoardShadow::SetPosition() {
  if (!game || !game->boardContainer) return;
  Vec3 position = gameObject().position();
  // Only x follows the board; height and depth stay as they were laid out.
  position.x = game->boardContainer->position().x;
  gameObject().SetPosition(position);
}

}  // namespace rivetta::NXMatch3
