// A player who goes through the campaign as it is meant to be played: a stage won, then whatever its pay
// buys in the room and in the garage, through the real screens.
//
//   CampaignJourney game;
//   game.ComeToRest();
//   game.WinNextStage();
//   game.SpendEverything();
#pragma once

#include <string>

#include "support/CarJourney.h"

namespace rivetta {

class CampaignJourney : public CarJourney {
 public:
  using CarJourney::CarJourney;

  static int stagesPassed();

  // Taps through whatever is asked, until a home screen has had its controls up for a while.
  void ComeToRest();

  // From the home screen's Play button to the home screen again: the tutorial by hand, the rest by the
  // automatic player. Gives what the first win paid.
  int WinNextStage();
  // Whether anything was bought since the last win.
  bool hasBoughtSinceLastWin() const { return stars() < starsAtLastWin; }

  // Each buys one thing that the player can afford; false when there is none.
  bool Decorate();
  bool Repair();
  void GoThrough(const char* door);
  // Everything the room can afford, then everything the garage can, and back home.
  void SpendEverything();

 private:
  bool AnswerWhatIsAsked();
  // Rooms and cars share one selection, so the second pair waits until the first is finished.
  void LeaveCarousel(const std::string& carousel);

  int starsAtLastWin = 0;
};

}  // namespace rivetta
