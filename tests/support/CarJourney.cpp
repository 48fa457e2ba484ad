/*
 * Drives the car screen as a player would. OpenCarBefore saves the progress first, then pushes the
 * screen and waits for it to be idle. From there PickTask chooses a task in the dialog, and
 * WorkUntil calls Work again and again, each call answering one prompt, until the wanted object
 * shows. Work keeps no state between calls: it looks at the screen afresh each time.
 */
#include "support/CarJourney.h"

#include <stdexcept>

#include "app/config/ConfigBase.h"
#include "app/navigation/NavigationManager.h"
#include "car/format/SceneFile.h"
#include "car/tasks/CompletionDialog.h"
#include "rooms/state/RoomsBackend.h"
#include "services/storage/NXPlayerSettings.h"

namespace rivetta {

namespace {

constexpr Vec2 emptyFloor{640, 20};
constexpr int mostPiecesOfWork = 3000;

// Read from a copy of the scene, since the save has to be ready before the screen opens.
void SaveTasksBefore(const CarsDB::Car& entry, std::string_view firstOpenTask) {
  GameObject& copy = World::current().activeScene().AddRoot("Copy", [&](GameObject& root) {
    SceneFile::Load(entry.sceneName)->BuildInto(root);
    root.SetActive(false);
  });
  CarModel& model = *copy.GetComponentInChildren<CarModel>();
  model.InitForRuntime();
  model.SetIntroShown(true);
  // Parts are marked in the model's order, and the named one stays open: with A, B and C, the name
  // "C" makes A and B owned. An empty name does not stop the walk at a named part, and it also
  // marks the whole car as passed. Default parts are left as they are.
  for (CarModelPart* part : model.parts) {
    if (part->partInfo.name == firstOpenTask) break;
    if (!part->partInfo.isDefault) part->partInfo.SetOwned(true);
  }
  model.SetPassed(firstOpenTask.empty());
  Destroy(copy);
}

}  // namespace

CarJourney::CarJourney(GameSetup setup) : RoomJourney(std::move(setup)) {}

AssembleCarScreen& CarJourney::screen() { return *NavigationManager::Find<AssembleCarScreen>(); }

void CarJourney::OpenCarScreen() { NavigationManager::instance()->Push(screen()); }

void CarJourney::OpenCarBefore(std::string_view part) {
  SaveTasksBefore(*CarsDB::instance()->Active(), part);
  OpenCarScreen();
  WaitUntilIdle();
}

void CarJourney::WaitUntilIdle() {
  WaitUntil("the car is ready", [this] {
    if (screen().isBusy() && IsShown("Dialog")) Tap("Dialog/Ok");
    // The order matters: the camera is reached through the screen's scene, so it is asked only
    // once the room has loaded and the screen is no longer busy.
    return screen().isRoomLoaded() && !screen().isBusy() && !camera().isAnimating();
  });
}

CarModelPart& CarJourney::Part(std::string_view name) {
  for (CarModelPart* part : car().parts) {
    if (part->partInfo.name == name) return *part;
  }
  // Since a reference is returned, a missing part has to end in an exception, which also tells a
  // misspelt name from a failed check.
  throw std::out_of_range(fmt::format("the car has no part {}", name));
}

int CarJourney::cash() {
  return static_cast<int>(NXPlayerSettings::instance().walletManager.CurrencyCount(
      ConfigBase::instance().carPartsCurrencyType()));
}

void CarJourney::SetCash(int cash) {
  NXPlayerSettings::instance().walletManager.SetCurrency(ConfigBase::instance().carPartsCurrencyType(), cash);
}

GameObject& CarJourney::TaskCard(std::string_view displayName) {
  for (auto* card :
       WaitFor("CompletionDialog").GetComponentsInChildren<CompletionDialogTask>(Search::ActiveOnly)) {
    if (card->task().name == displayName) return card->gameObject();
  }
  throw std::out_of_range(fmt::format("there is no task \"{}\"", displayName));
}

void CarJourney::PickTask(std::string_view displayName) {
  Tap("AssembleCarScreen/Tasks");
  Tap(TaskCard(displayName));
  WaitUntilGone("CompletionDialog");
}

void CarJourney::DragPiece() {
  StepSeconds(1);
  // The target becomes a fixed screen point here, after the pause. Drag heads for that point even
  // if the view moves meanwhile.
  const Vec2 target = ScreenPointOf(WaitFor("Drag/Target").position());
  Drag("Drag/Piece", target, 0.4f);
}

void CarJourney::SprayOnce() {
  Press("Spray/Handle");
  // Five rows, at y = 170, 270, 370, 470 and 570. Each goes right while dropping by 50, and the
  // pointer stays down throughout, so the whole spraying is one gesture.
  for (float y = 170; y < 600; y += 100) {
    MoveTo(Vec2{330, y}, 0.2f);
    MoveTo(Vec2{1180, y + 50}, 0.2f);
  }
  MoveTo(Vec2{1270, 400}, 0.1f);
  StepSeconds(1);
  MoveTo(Vec2{760, 400}, 0.1f);
  Release();
  Step(2);
}

void CarJourney::Work() {
  // The first prompt found is the one answered. Every way through lets at least one frame pass, so
  // a loop around this cannot stand still.
  if (IsShown("TalkingDialog/Next")) return Tap("TalkingDialog/Next");
  if (IsShown("Drag/Piece")) return DragPiece();
  if (IsShown("Spray/Handle")) return SprayOnce();
  if (IsShown("AssembleCarScreen/Variations")) return Tap("Variations/Done");
  if (IsShown("ScrewdriverTool")) return Hold(emptyFloor, 0.5f);
  Step();
}

void CarJourney::WorkUntil(std::string_view path) {
  for (int left = mostPiecesOfWork; left > 0 && !IsShown(path); --left) Work();
  // If the pieces of work ran out first, this fails after one more frame with the path in its
  // message; otherwise it returns at once.
  WaitFor(path, 1);
}

void CarJourney::WorkUntilIdle() {
  WorkUntil("AssembleCarScreen/Controls");
  // The controls can be up while the screen is still busy or the camera still moves, hence the
  // second wait.
  WaitUntilIdle();
}

}  // namespace rivetta
