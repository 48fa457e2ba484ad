/*
 * Chooses the badge's style and text from the player's energy. Limited free energy comes first,
 * then having no lives, then full lives, and otherwise the plain count is shown. `Update` steps a
 * routine that adds up frame times and redraws at each interval.
 */
#include "meta/lives/LivesCountDisplay.h"

#include "app/helpers/NXUtil.h"
#include "app/math/NXFormat.h"
#include "engine/core/Frame.h"
#include "meta/lives/EnergyManager.h"

namespace rivetta {

void LivesCountDisplay::UpdateVisualy() {
  const EnergyManager& energy = *EnergyManager::instance();
  const int lives = energy.ownedPlayCoins();
  visibility.Clear();
  // Hidden before a style is applied, so that the style has the last word on a widget named in
  // both.
  visibility.SetActive(widgetsToHide, false);
  if (energy.isLimitedFreeEnergyActive()) {
    infiniteEnergyCountStyle.Apply(visibility);
    NXUtil::ChangeText(livesText, NXFormat::FormatTimeSpan(energy.limitedEnergyTimespanLeft()));
  } else if (lives < 1) {
    livesCountStyle.Apply(visibility);
    NXUtil::ChangeText(livesText, NXFormat::FormatTimeSpan(TimeSpanFromSeconds(energy.secToNextCoin())));
  } else if (energy.isFullLives()) {
    fullLivesCountStyle.Apply(visibility);
    NXUtil::ChangeText(heartsLivesText, lives);
    NXUtil::ChangeText(livesText, "Full");
  } else {
    livesCountStyle.Apply(visibility);
    NXUtil::ChangeText(livesText, lives);
  }
  visibility.Complete();
}

void LivesCountDisplay::Update() {
  // Made once and kept, because the routine holds the time counted so far.
  if (!updateEnumerator) updateEnumerator = CheckLivesRegeneration();
  updateEnumerator.Step();
}

Routine LivesCountDisplay::CheckLivesRegeneration() {
  for (float time = 0;; co_await nextFrame) {
    time += frame::Seconds();
    if (time < regenerationIntervalSeconds) continue;
    // The excess is dropped, so a long frame causes one refresh, not several.
    time = 0;
    UpdateVisualy();
  }
}

}  // namespace rivetta
