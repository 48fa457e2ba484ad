// The banners and overlays of a level. Each is added hidden, as a child that fills `parent`.
#pragma once

namespace rivetta {
class GameObject;
}

namespace rivetta::NXMatch3 {

class GameTapToContinueContainer;
class MovesContainer;
class RankedBoostersStartAnimation;
class ShuffleContainer;
class WellDoneContainer;

MovesContainer& AddMovesBanner(GameObject& parent);
ShuffleContainer& AddShuffleBanner(GameObject& parent);
WellDoneContainer& AddWellDoneBanner(GameObject& parent);
GameTapToContinueContainer& AddTapToContinue(GameObject& parent);
RankedBoostersStartAnimation& AddRankedBoostersBanner(GameObject& parent);

}  // namespace rivetta::NXMatch3
