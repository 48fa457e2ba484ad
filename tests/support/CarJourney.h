// A journey that goes to the car screen, and can do the work on a part as a player would.
//
//   CarJourney game;
//   game.OpenCarBefore("Sill");
//   game.PickTask("Weld the sill");
//   game.WorkUntilIdle();
#pragma once

#include <string_view>

#include "car/screen/AssembleCarScreen.h"
#include "support/RoomJourney.h"

namespace rivetta {

class CarJourney : public RoomJourney {
 public:
  // Stops at the home screen.
  explicit CarJourney(GameSetup setup = {});

  // Returns at once, while the car loads.
  void OpenCarScreen();
  // With the active car past its intro and every task before the named one done; all of them, for no name.
  // Returns once it waits for the player.
  void OpenCarBefore(std::string_view part);
  // Until nothing is loading, playing or blending. It agrees to a download.
  void WaitUntilIdle();

  static AssembleCarScreen& screen();
  static CarModel& car() { return *screen().scene()->carModel; }
  static CarCamera& camera() { return *screen().scene()->camera; }
  static CarModelPart& Part(std::string_view name);
  static int cash();
  static void SetCash(int cash);

  // Through the tasks dialog. Returns when that has closed.
  void PickTask(std::string_view displayName);
  GameObject& TaskCard(std::string_view displayName);
  void DragPiece();
  // Once across the whole car, to and fro, and then turns it a little.
  void SprayOnce();
  // Does whatever the screen asks for at this moment, or else lets a frame pass.
  void Work();
  void WorkUntil(std::string_view path);
  void WorkUntilIdle();
};

}  // namespace rivetta
