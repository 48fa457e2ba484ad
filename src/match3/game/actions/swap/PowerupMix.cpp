/*
 * Picks the joint effect of two powerups from how many disco balls, missiles and bombs are among
 * them, and starts the matching action on the board of the centre cell. Start tests the types in a
 * fixed order, and each helper relies on the earlier tests having ruled out the other pairs. The
 * chips are either removed here before the effect starts or handed to the started action as shared
 * pointers.
 */
#include "match3/game/actions/swap/PowerupMix.h"

#include <algorithm>
#include <utility>

#include "match3/game/Match3Game.h"
#include "match3/game/actions/disco/DiscoBallDestroyAction.h"
#include "match3/game/actions/disco/DiscoParams.h"
#include "match3/game/actions/explosions/ExplosionAction.h"
#include "match3/game/actions/missiles/ComboSeekingMissileAction.h"
#include "match3/game/actions/missiles/SeekingMissileAction.h"
#include "match3/game/actions/rockets/FlyCrossRocketAction.h"
#include "match3/game/actions/swap/PowerupList.h"
#include "match3/model/board/Match3Board.h"
#include "match3/model/board/Slot.h"
#include "match3/model/chips/Chip.h"

namespace rivetta::NXMatch3 {

namespace {

constexpr int missilesOfTwo = 3;
constexpr int ringsOfTwoBombs = 4;
constexpr int linesOfRocketAndBomb = 3;

void RemoveBoth(const PowerupMix& mix) {
  for (Chip* chip : mix.powerups.powerupList) chip->RemoveFromGame();
}

void LaunchSalvo(const PowerupMix& mix) {
  RemoveBoth(mix);
  mix.centre.board().actionManager.Start<ComboSeekingMissileAction>(
      ComboSeekingMissileAction::Parameters{.rocketsCount = missilesOfTwo,
                                            .game = mix.centre.game,
                                            .startSlot = &mix.centre,
                                            .isHavingCarpet = mix.hasCarpet});
}

void LaunchLoadedMissile(const PowerupMix& mix) {
  // With exactly one missile in a pair, the other powerup exists, so the result can be
  // dereferenced. Its type is read before both chips are removed.
  const ChipType load = mix.powerups.OtherPowerup(ChipType::SeekingMissle)->chipType;
  RemoveBoth(mix);
  mix.centre.board().actionManager.Start<SeekingMissileAction>(
      SeekingMissileAction::Parameters{.hasOtherChip = true,
                                       .otherChipType = load,
                                       .game = mix.centre.game,
                                       .startSlot = &mix.centre,
                                       .isHavingCarpet = mix.hasCarpet,
                                       .doCrossExplosion = true});
}

void FireCross(const PowerupMix& mix, bool withBomb) {
  FlyCrossRocketAction::FlyParams cross{.game = mix.centre.game, .originPosition = mix.centre.position};
  // A bomb widens the cross to three rows and three columns; two rockets give one of each.
  cross.rows = cross.columns = withBomb ? linesOfRocketAndBomb : 1;
  cross.prelockAll = true;
  cross.useDelayBetweenRowsAndColumns = withBomb;
  cross.isHavingCarpet = mix.hasCarpet;
  // Unlike the other effects that start at the centre, the chips are not removed here. Shared
  // pointers keep them alive for the action, which uses them up.
  for (Chip* chip : mix.powerups.powerupList) cross.bombChips.push_back(Shared(chip));
  if (withBomb) cross.affectorExport = mix.affectorExport;
  mix.centre.board().actionManager.Start<FlyCrossRocketAction>(std::move(cross));
}

void BlastSquare(const PowerupMix& mix, int rings, bool hasCarpet) {
  RemoveBoth(mix);
  mix.centre.board().actionManager.Start<ExplosionAction>(
      mix.centre.game, ExplosionAction::ExplosionSettings{
                           .position = mix.centre.position, .radius = rings, .isHavingCarpet = hasCarpet});
}

void ConvertColor(const PowerupMix& mix) {
  Match3Game* game = mix.centre.game;
  DiscoParams disco;
  // Has to be set before InitWithItemColor, whose first argument is the cell of this ball. The
  // colour is chosen by the game, since neither chip of the pair supplies one.
  disco.originBomb = Shared(mix.powerups.PowerupOfType(ChipType::DiscoBall));
  disco.otherBomb = Shared(mix.powerups.OtherPowerup(ChipType::DiscoBall));
  disco.InitWithItemColor(disco.originBomb->lastConnectedSlot, game, game->BestItemColorForDiscoBomb(true),
                          true);
  disco.replaceWithBombs = true;
  disco.bombType = disco.otherBomb->chipType;
  disco.isHavingCarpet = mix.hasCarpet;
  game->board->actionManager.Start<DiscoBallDestroyAction>(std::move(disco));
}

}  // namespace

void PowerupMix::Start() const {
  const int balls = powerups.CountChipType(ChipType::DiscoBall);
  const int missiles = powerups.CountChipType(ChipType::SeekingMissle);
  const int bombs = powerups.CountChipType(ChipType::Bomb);
  const IntVector2 boardSize = centre.board().size;

  // The longer side always reaches the whole board: on 9 by 7 the radius is 9, while no cell is
  // more than 8 columns or rows from the centre.
  if (balls == 2) return BlastSquare(*this, std::max(boardSize.x, boardSize.y), hasCarpet);
  // The order decides mixed pairs: a ball with a missile converts a colour, and a missile with a
  // bomb launches a loaded missile, because the earlier test returns first.
  if (balls == 1) return ConvertColor(*this);
  if (missiles == 2) return LaunchSalvo(*this);
  if (missiles == 1) return LaunchLoadedMissile(*this);
  // The blast picks up any carpet in its area by itself.
  if (bombs == 2) return BlastSquare(*this, ringsOfTwoBombs, false);
  // What remains is taken to be a rocket with a bomb or two rockets. The types are not checked
  // again, so a new kind of powerup needs its own branch above.
  FireCross(*this, bombs == 1);
}

}  // namespace rivetta::NXMatch3
