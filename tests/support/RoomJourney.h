// A journey on the real home screen, with the shipped rooms.
//
//   RoomJourney game;
//   game.ArriveOwning({"sofa"});
//   game.Buy("walls");
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "rooms/scene/DecoratingScene.h"
#include "rooms/scene/VisualObjectBehaviour.h"
#include "rooms/screen/DecorateRoomScreen.h"
#include "support/LevelJourney.h"

namespace rivetta {

class RoomJourney : public NXMatch3::LevelJourney {
 public:
  using LevelJourney::LevelJourney;

  static DecorateRoomScreen& home() { return *NavigationManager::Find<DecorateRoomScreen>(); }
  static DecoratingScene& room() { return *home().scene(); }
  static VisualObjectBehaviour& Object(std::string_view name) { return *room().GetBehaviour(name); }
  static int stars();
  static void SetStars(int stars);

  void WaitForRoom();
  // As a player who has seen the intro and owns these objects of the active room, or all but those.
  void ArriveOwning(const std::vector<std::string>& names);
  void ArriveOwningAllBut(const std::vector<std::string>& names);

  // Taps through the messages that are up, and answers them.
  std::vector<std::string> ReadMessages();
  void DragCardOntoTarget();
  // From the marker up to the open variation panel.
  void Buy(const std::string& name);
  void TapObject(std::string_view name);
  void ChooseVariation(int index);
  void CloseVariations() { Tap(Vec2{60, 400}); }

  // From the pre-game dialog until the board takes moves.
  void EnterStage();
  void LoseAfterAMove();
  // Through the tutorial, if there is one, and up to the tap on the win screen.
  void Win();

  void Photograph(std::string_view name, float afterSeconds = 0.6f);
};

}  // namespace rivetta
