// The timed sequences of a level. Its game steps them; they count frame time, whatever the level's
// time scale.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Curve.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/Signal.h"
#include "engine/data/Fields.h"
#include "match3/model/ChipType.h"

namespace rivetta {
class GameObject;
}

namespace rivetta::NXMatch3 {

class Match3Game;

// Recolours the plain chips of a board that has no move left, under the shuffle banner.
Routine DoShuffleBoardAnimation(Match3Game* game);

// The coins of a win: what the stage pays, and what the win sequence has added.
struct WinCoins {
  std::int64_t baseStageWonCoins = 0;
  std::int64_t additionalCoins = 0;
};

int CoinsPerChipType(ChipType chipType, int coinsPerPowerup);

// Turns each move left into a powerup and fires all there are. `onComplete` is called once: at the
// end, or when the player taps the rest away. The coins are added up in the routine's first step, so a
// win can pay them as it counts; the rest only shows them.
Routine DoWinAnimation(Match3Game* game, std::shared_ptr<WinCoins> coins, Action onComplete);

struct WinScreenBoardInAnimation {
  float duration = 0;
  Vec3 offset{0};
  Vec3 scale{1};
  Curve curve;

  RIVETTA_FIELDS(duration, offset, scale, curve)
};

struct WinScreenBoardOutAnimation {
  float duration = 0;
  Vec3 offset{0};
  Vec3 scale{1};
  Curve outCurve;

  RIVETTA_FIELDS(duration, offset, scale, outCurve)
};

// The board flies to where it stands, or away from there.
Routine DoStartInAnimation(Handle<GameObject> boardContainer);
Routine DoWinScreenBoardOutAnimation(Handle<GameObject> boardContainer);

}  // namespace rivetta::NXMatch3
