/*
 * Fades by distance from the starting point, not by time, and only when no slot lies at that
 * point.
 */
#include "match3/view/pieces/EntryFade.h"

#include "engine/scene/GameObject.h"
#include "match3/game/Match3Game.h"

namespace rivetta::NXMatch3 {

void EntryFade::Start() {
  origin = gameObject().localPosition();
  const auto* game = gameObject().GetComponentInParent<Match3Game>();
  SetEnabled(game && !game->GetSlot(game->BoardPositionFromLocalPositionRound(origin)));
}

void EntryFade::LateUpdate() {
  constexpr float cellsToFade = 0.6f;
  // After 0.3 cells alpha is 0.5; at 0.6 it reaches 1 and the fade ends.
  alpha = glm::distance(gameObject().localPosition(), origin) / cellsToFade;
  if (alpha >= 1) SetEnabled(false);
}

}  // namespace rivetta::NXMatch3
