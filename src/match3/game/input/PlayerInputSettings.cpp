/*
 * Looks the input tuning up by its key in the shared match-3 settings on each call.
 */
#include "match3/game/input/PlayerInputSettings.h"

#include "match3/model/settings/Match3Settings.h"

namespace rivetta::NXMatch3 {

const PlayerInputSettings& PlayerInputSettings::current() {
  return Match3Settings::instance().Get<PlayerInputSettings>("playerInputSettings");
}

}  // namespace rivetta::NXMatch3
