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
struct TutorialMatch;

// Whether a scripted move's step has come up. Kept for each step once its move comes up.
struct TutorialMatchProgress {
  const TutorialMatch* tutorialMatch = nullptr;
  bool isStarted = false;
};

class Tutorial {
 public:
  explicit Tutorial(Match3Game& game) : game(game) {}

  void Start(bool withBoosters);
  void UpdateTutorialMatches(bool isBoardSettled);

  bool isActive() const { return tutorialAction != nullptr; }
  // Between a scripted move and the next step the player has to wait, though the board does not.
  bool isSuspendingInteraction() const { return isBetweenSteps; }

  TutorialMatchProgress& GetOrCreateTutorialMatchProgress(const TutorialMatch& match);
  const std::vector<TutorialMatchProgress>& tutorialMatchProgressList() const { return progressList; }

 private:
  void StartStep(int index);
  void OnTutorialMiddle();
  void OnTutorialEnd();
  void PutBoostersAfterLastStep();
  bool IsStepToCome(int index) const;

  Match3Game& game;
  std::shared_ptr<ShowTutorialMaskAction> tutorialAction;
  std::vector<TutorialMatchProgress> progressList;
  bool isBetweenSteps = false;
  bool putBoosters = false;
  bool areBoostersDue = false;
};

}  // namespace rivetta::NXMatch3
