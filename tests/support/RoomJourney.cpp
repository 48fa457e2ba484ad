/*
 * Plays the home screen's round of arriving, buying, decorating and entering a level. The methods
 * build on each other: one of the Arrive methods or WaitForRoom comes before anything that touches
 * the room, and EnterStage before Win or LoseAfterAMove. Stars are held in the wallet as the
 * diamonds currency.
 */
#include "support/RoomJourney.h"

#include <algorithm>

#include "match3/model/level/Match3StagesDB.h"
#include "rooms/widgets/VariationPanel.h"
#include "services/storage/NXPlayerSettings.h"

namespace rivetta {

int RoomJourney::stars() {
  return static_cast<int>(NXPlayerSettings::instance().walletManager.CurrencyCount(CurrencyType::diamonds));
}

void RoomJourney::SetStars(int stars) {
  NXPlayerSettings::instance().walletManager.SetCurrency(CurrencyType::diamonds, stars);
}

void RoomJourney::WaitForRoom() {
  WaitUntil("the room", [this] { return home().isLive() && home().isRoomLoaded() && !IsShown("Loading"); });
}

void RoomJourney::ArriveOwning(const std::vector<std::string>& names) {
  NXMatch3::Match3StagesDB::instance()->currentStage()->SetIsIntroMessageShown(true);
  WaitForRoom();
  // Ownership is set straight on the objects, past the screen, which is therefore initialized
  // again afterwards.
  for (const std::string& name : names) Object(name).visualObject.SetIsOwned(true);
  home().Init();
}

void RoomJourney::ArriveOwningAllBut(const std::vector<std::string>& names) {
  // Waits for the room first, as its list of objects is read next. In a room of walls, sofa and
  // lamp, leaving out "walls" then owns sofa and lamp. A name the room does not have leaves out
  // nothing.
  ArriveOwning({});
  std::vector<std::string> others;
  for (const VisualObjectBehaviour* object : room().visualObjectBehaviours) {
    if (std::ranges::count(names, object->visualObject.name) == 0)
      others.push_back(object->visualObject.name);
  }
  ArriveOwning(others);
}

std::vector<std::string> RoomJourney::ReadMessages() {
  std::vector<std::string> messages;
  // At least one message has to come, or TextOf gives up. A further one must be up within the two
  // frames stepped after the tap, or the loop takes the last for the end.
  do {
    messages.push_back(TextOf("TextDialog/Text"));
    StepSeconds(0.6f);
    Tap("TextDialog/Continue");
    Step(2);
  } while (IsShown("TextDialog"));
  return messages;
}

void RoomJourney::DragCardOntoTarget() {
  WaitFor("ConfirmPurchase");
  StepSeconds(1.1f);
  Drag("ConfirmPurchase/Card", ScreenPointOf(WaitFor("ConfirmPurchase/Target").position()));
}

void RoomJourney::Buy(const std::string& name) {
  Tap(name + "Marker/Buy");
  DragCardOntoTarget();
}

void RoomJourney::TapObject(std::string_view name) {
  StepSeconds(0.6f);
  // The handle lies in the coordinates of the room's picture, so it passes through the world to
  // the screen. A bare point does not get the wait that an object does, hence the pause before.
  Tap(ScreenPointOf(room().PSDToWorldPoint(Object(name).iconHandlePosition())));
}

void RoomJourney::ChooseVariation(int index) {
  // Counts from 0 among the buttons in use; an index beyond them throws.
  Tap(*home().parts.variationPanel->buttonPool.usedObjects.at(index));
}

void RoomJourney::EnterStage() {
  Tap("PreGameDialog/Play");
  WaitUntil("the board", [this] { return screen().stageState()->currentGameProgress() != nullptr; });
  StepSeconds(5);
}

void RoomJourney::LoseAfterAMove() {
  // Rest comes first so that a move or a tutorial step is on offer, and again after the move so
  // that it has played out before the exit.
  WaitForRest();
  MakeAnyMove();
  WaitForRest();
  PressExit();
  Tap("ExitGameConfirmDialog/Quit");
}

void RoomJourney::Win() {
  // Goes over a copy of the steps, so that the loop does not depend on the level's own list while
  // the swaps play out. Disabled steps are passed over.
  for (const auto& step : std::vector(board().initParams->level->tutorialMatches)) {
    if (step.isEnabled) Swap(step.slotToSwipe, step.exchangeSlot);
  }
  // Ends the game as won without the goals having been met by play.
  board().EndGame(true);
  // Six times the usual patience, 7200 frames or two minutes of play, for what runs between the
  // end and the win screen.
  WaitFor("WinScreen", 6 * patience);
  Tap("WinScreen/Tap");
}

void RoomJourney::Photograph(std::string_view name, float afterSeconds) {
  StepSeconds(afterSeconds);
  Screenshot("room-" + std::string(name));
}

}  // namespace rivetta
