/*
 * Looks up the tuning of each move preview in the shared Match3Settings by a fixed string key, and
 * removes the bolts of a disco ball preview. The keys must match the names in the settings data,
 * and two of them start with "playerInput" unlike their types. Previews that share a record type
 * still have separate keys, so each is tuned on its own.
 */
#include "match3/game/previews/AffectorSettings.h"

#include "match3/model/settings/Match3Settings.h"
#include "match3/view/effects/LightingBolt.h"

namespace rivetta::NXMatch3 {

const SwipeAffector::Settings& SwipeAffector::settings() {
  return Match3Settings::instance().Get<Settings>("swipeAffectorSettings");
}

const ReachSettings& SeekingMissleAffector::settings() {
  return Match3Settings::instance().Get<Settings>("seekingMissleAffectorSettings");
}

const ReachSettings& PowerLineAffector::settings() {
  return Match3Settings::instance().Get<Settings>("powerLineAffectorSettings");
}

const ReachSettings& PowerCrossAffector::settings() {
  return Match3Settings::instance().Get<Settings>("powerCrossAffectorSettings");
}

const DiscoBallAffector::Settings& DiscoBallAffector::settings() {
  return Match3Settings::instance().Get<Settings>("discoBallAffectorSettings");
}

const MoveFromLineAffector::Settings& MoveFromLineAffector::settings() {
  return Match3Settings::instance().Get<Settings>("playerInputMoveFromLineSettings");
}

const PlayerInputCrossAffector::Settings& PlayerInputCrossAffector::settings() {
  return Match3Settings::instance().Get<Settings>("playerInputCrossAffectorSettings");
}

const ExplosionAffector::Settings& ExplosionAffector::settings() {
  return Match3Settings::instance().Get<Settings>("explosionAffectorSettings");
}

void DiscoBallAffector::RemoveFromGame(const Bolts& bolts) {
  for (const auto& bolt : bolts) {
    // Empty entries are skipped. The list is const, so emptying it is left to the caller.
    if (bolt) bolt->RemoveFromGame();
  }
}

}  // namespace rivetta::NXMatch3
