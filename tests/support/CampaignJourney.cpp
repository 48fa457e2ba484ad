/*
 * Plays the campaign by tapping through the real screens. A step such as a win or a purchase
 * starts something and then hands over to ComeToRest, which asks AnswerWhatIsAsked on every frame
 * until there is nothing left to answer. Purchases are made one at a time, because the dialogs
 * that follow one have to be gone before the next tap. The stars counted at a win are the mark by
 * which later spending shows.
 */
#include "support/CampaignJourney.h"

#include <vector>

#include "car/catalogue/CarsDB.h"
#include "match3/model/level/Match3StagesDB.h"
#include "rooms/catalogue/RoomsDB.h"
#include "rooms/state/RoomsBackend.h"
#include "rooms/widgets/VariationPanel.h"

namespace rivetta {

int CampaignJourney::stagesPassed() { return NXMatch3::Match3StagesDB::instance()->stagesPassed(); }

void CampaignJourney::ComeToRest() {
  int quietFrames = 0;
  WaitUntil("the home screen is at rest", [&] {
    // An answer, or a missing Play button, sets the count back to 0, so the 21 quiet frames have
    // to follow one another.
    quietFrames = AnswerWhatIsAsked() || !IsShown("Controls/Play") ? 0 : quietFrames + 1;
    return quietFrames > 20;
  });
}

int CampaignJourney::WinNextStage() {
  const int before = stagesPassed(), starsBefore = stars();
  Tap("Controls/Play");
  EnterStage();
  NXMatch3::Match3GameParams& params = *board().initParams;
  // The loop runs over a copy, since each swipe lets the game run on and the level's own list may
  // not stay as it is.
  for (const auto& step : std::vector(board().level.tutorialMatches)) {
    Swipe(step.slotToSwipe, step.exchangeSlot);
    StepSeconds(6);
  }
  params.isAIPlayer = true;
  params.iterations = 30;
  WaitUntil(
      "the stage is won", [&] { return stagesPassed() > before; }, 10 * patience);
  // Taken before ComeToRest, so that nothing on the way home enters the result.
  starsAtLastWin = stars();
  ComeToRest();
  return starsAtLastWin - starsBefore;
}

bool CampaignJourney::Decorate() {
  for (VisualObjectBehaviour* object : room().visualObjectBehaviours) {
    const auto& item = object->visualObject;
    // A price equal to the stars in hand is still affordable: 3 stars buy an item for 3, but not
    // one for 4.
    if (!item.IsForSale(room()) || item.sceneObjectInfo.price.cost > stars()) continue;
    Buy(item.name);
    ComeToRest();
    // Leaving at once means that the walk never goes on over objects after a purchase has changed
    // the room.
    return true;
  }
  return false;
}

bool CampaignJourney::Repair() {
  for (CarModelPart* part : car().AvailablePartsAsTasks()) {
    if (part->partInfo.price > cash()) continue;
    PickTask(part->partInfo.displayName());
    ComeToRest();
    return true;
  }
  return false;
}

void CampaignJourney::GoThrough(const char* door) {
  Tap(door);
  ComeToRest();
}

void CampaignJourney::SpendEverything() {
  while (Decorate()) {
  }
  GoThrough("Controls/Garage");
  while (Repair()) {
  }
  GoThrough("Controls/Home");
}

bool CampaignJourney::AnswerWhatIsAsked() {
  constexpr Vec2 anywhere{640, 20};
  const GameObject& top = *NavigationManager::instance()->CurrentScreen()->layerObject;
  if (IsShown("ConfirmPurchase")) {
    DragCardOntoTarget();
  } else if (home().parts.variationPanel->isLive()) {
    StepSeconds(1);
    CloseVariations();
  } else if (IsShown("RatingScreen/No")) {
    StepSeconds(2);
    // The screen may have gone during the two seconds, and a tap on a missing button would wait
    // for it until it failed.
    if (IsShown("RatingScreen/No")) Tap("RatingScreen/No");
  } else if (IsShown("Dialog/Ok")) {
    Tap("Dialog/Ok");
  } else if (top.name.starts_with("ScrollableSelect")) {
    LeaveCarousel(top.name);
  } else if (top.name == "AssembleCarScreen" && !IsShown("Controls/Play") && !IsShown("WinScreen")) {
    Work();
    Step(5);
  } else if (IsShown("TextDialog") || IsShown("WinScreen") || !IsShown("Controls/Play")) {
    Tap(anywhere);
    Step(10);
  } else {
    return false;
  }
  return true;
}

void CampaignJourney::LeaveCarousel(const std::string& carousel) {
  StepSeconds(5);
  const bool isFirstPairDone =
      RoomsDB::instance()->rooms()[0]->isPassed() && CarsDB::instance()->cars()[0]->isPassed();
  if (isFirstPairDone && RoomsBackend::instance().selectedRoomIndex() == 0) {
    Tap(WaitFor(carousel + "/Strip").Child(2));
  } else {
    Tap(carousel + "/Back");
  }
}

}  // namespace rivetta
