// Starts a level's scripted moves, each when the board has settled before the move it scripts.
//
// The start boosters would get in a script's way, so they are placed from here: exactly once, as
// soon as no enabled step is left to come. The automatic player gets no steps.
#pragma once

#include <memory>
#include <vector>

namespace rivetta::NXMatch3 {

class Match3Game;
class ShowTutorialMaskAction;

class Tutorial {
 public:
  explicit Tutorial(Match3Game& game) : game(game) {}

  void Start(bool withBoosters);
  void UpdateTutorialMatches(bool isBoardSettled);

  bool isActive() const { return tutorialAction != nullptr; }
  // Between a scripted move and the next step the player has to wait, though the board does not.
  bool isSuspendingInteraction() const { return isBetweenSteps; }

 private:
  void StartStep(int index);
  void OnTutorialMiddle();
  void OnTutorialEnd();
  void PutBoostersAfterLastStep();

  Match3Game& game;
  std::shared_ptr<ShowTutorialMaskAction> tutorialAction;
  // Steps before this one have started, or have been passed over.
  int nextStep = 0;
  bool isBetweenSteps = false;
  bool putBoosters = false;
  bool areBoostersDue = false;
};

}  // namespace rivetta::NXMatch3
