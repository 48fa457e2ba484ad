// A journey whose home screen is a plain one: the economy's widgets and a Play button, over a campaign in
// which every stage is the same small level.
#pragma once

#include <cstdint>
#include <string>

#include "support/LevelJourney.h"

namespace rivetta {

class PlainHome;

class HomeJourney : public NXMatch3::LevelJourney {
 public:
  explicit HomeJourney(GameSetup setup = {});

  static GameSetup WithStore();
  // Straight to the home screen.
  void StartAtHome();
  // Shows the home screen anew, so that its widgets read what the test has changed.
  void Refresh();
  void SkipToStage(int passedStages);

  // From the pre-game dialog: up to the win screen, and up to the pre-game dialog again.
  void WinStage();
  void LoseStage();
  // From the pre-game dialog: into the stage, with one move made and more left.
  void MakeFirstMove();
  // From the win screen, until it has gone.
  void CollectWin();
  void Photograph(std::string_view name);

 private:
  void OpenHome();
  void PlayOneMove(int piecesToCollect, int moves);
};

}  // namespace rivetta
