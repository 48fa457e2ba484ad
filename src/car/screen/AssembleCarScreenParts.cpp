// Buying a part, the sequence in which it goes onto the car, the finished car, and the intro.
#include <utility>

#include "app/helpers/NXUtil.h"
#include "app/navigation/NavigationManager.h"
#include "app/sound/NXSoundSystem.h"
#include "car/assembly/Cues.h"
#include "car/carousel/ScrollableSelectCarScreen.h"
#include "car/catalogue/IntroSequence.h"
#include "car/hinges/PartHinge.h"
#include "car/paint/PaintTransformation.h"
#include "car/screen/AssembleCarScreen.h"
#include "car/screen/CarConfirmPurchase.h"
#include "car/screen/CarVariationPanel.h"
#include "car/screen/IntroScreen.h"
#include "car/spray/CarSprayTool.h"
#include "car/tasks/CompletionDialog.h"
#include "car/tasks/TasksButton.h"
#include "meta/currency/CurrencyPanel.h"
#include "meta/gifts/GiftBoxScreen.h"
#include "meta/rewards/WellDoneScreen.h"
#include "meta/store/InAppPurchaseConfirmScreen.h"
#include "meta/wallet/Exchange.h"
#include "rooms/talk/TalkingDialog.h"
#include "services/storage/NXPlayerSettings.h"

namespace rivetta {

namespace {

// An empty list gives an empty routine and leaves the dialog alone, so callers can await the
// result without checking whether there is anything to say.
Routine DoTalk(std::vector<TalkLine> lines, float delay = 0) {
  if (lines.empty()) return {};
  return NavigationManager::Find<TalkingDialog>()->DoShow({.thingsToSay = std::move(lines)}, delay);
}

// A part's own line wins; the stock praise makes sure that something is said for the others.
TalkLine PraiseFor(const CarPartInfo& info) {
  if (info.hasSomethingToSay()) return {info.thingToSay, info.characterThatSays};
  return {"Great job!", TalkCharacter::M_GoodJob};
}

}  // namespace

// Each task carries its part along with the price, so OnTaskSelected can work from the chosen task
// alone and needs no second lookup in the model.
void AssembleCarScreen::ShowTasks(CarModelPart* selectedPart) {
  NXUtil::Hide(variationPanel);
  tasksButton->HideAnimation();

  CompletionDialog::InitArguments arguments{
      .showModal = true,
      .onComplete = [this](const CompletionDialogTask::Task& task) { OnTaskSelected(task); },
      .onCancel = [this] { OnTaskDialogClosed(); },
      .progressState = model().GetProgressState(),
      .selectedPart = selectedPart};
  for (CarModelPart* part : model().AvailablePartsAsTasks()) {
    arguments.tasks.push_back({part->partInfo.displayName(), part->partInfo.currencyPrice(), part});
  }
  NavigationManager::Find<CompletionDialog>()->Show(std::move(arguments));
  NXSoundSystem::Play(SFXType::ButtonPress);
}

void AssembleCarScreen::OnTaskSelected(const CompletionDialogTask::Task& task) {
  // The dialog goes first, since both ways on from here put something else in front: the offer of
  // a stage, or the assembly.
  NavigationManager::instance()->Pop();
  // A task without a part only closes the dialog.
  if (!task.part) return;
  if (NXPlayerSettings::instance().walletManager.TooExpensive(task.price))
    return ShowPregameDialog(task.price);
  AddNewPart(task.price, *task.part);
}

void AssembleCarScreen::OnTaskDialogClosed() {
  NavigationManager::instance()->Pop();
  // ShowTasks has hidden the variation panel and the tasks button, so the scene is set up again
  // when nothing was chosen.
  InitScene(*scene());
}

void AssembleCarScreen::AddNewPart(SingleCurrencyPrice price, CarModelPart& part) {
  cues::MoveCameraTo(*this, part.partInfo.cameraName);
  // This has to come before the exchange, which marks the part as owned: the saved status is that
  // of the car without it.
  partsStatus.SaveFromModel(part.model);
  // The price has been asked already: it is paid in full, or taken as far as it goes.
  const bool isBought = Exchange{.why = "a car part",
                                 .price = price,
                                 .changes = [&] { part.partInfo.SetOwned(true); },
                                 .mayFallShort = true}
                            .Make();
  // Without a completed exchange no sequence starts, though the camera has already moved to the
  // part.
  if (!isBought) return;
  currencyPanel->SetLabels();
  StartSequence(ShowNewPart(part));
}

// Both the assembly and the intro start here. The new sequence replaces whatever
// animationEnumerator held, and its first step runs within this call, so the buttons, clicks and
// controls are put away before it.
void AssembleCarScreen::StartSequence(Routine sequence) {
  HideAllButtons();
  StopReactingToClick();
  NXUtil::Hide(controlWidgets);
  HoldBackPurchases(true);
  animationEnumerator = std::move(sequence);
  animationEnumerator.StepOrClear();
}

void AssembleCarScreen::HoldBackPurchases(bool shouldHold) {
  // Only a change of state gets through, which keeps suspending and resuming in pairs: two calls
  // with true suspend once, and one call with false then resumes.
  if (std::exchange(isHoldingBackPurchases, shouldHold) == shouldHold) return;
  auto& confirmations = *NavigationManager::Find<InAppPurchaseConfirmScreen>();
  shouldHold ? confirmations.SuspendShow() : confirmations.ResumeShow();
}

// The routine runs over many frames and keeps only a reference to the part, so the part has to
// outlive it. The order is fixed: close up the car, put the part on, record, praise, then hand the
// screen back.
Routine AssembleCarScreen::ShowNewPart(CarModelPart& part) {
  partsStatus.HideAllInactiveBoxes();
  slider->StopSlider();
  // Only an exploded car needs time to come together; otherwise the step is empty and the sequence
  // goes straight on.
  Routine step = slider->isExploded() ? slider->Unexplode() : Routine();
  co_await step;

  PrepareCarFor(part);
  step = part.paintTransformations.empty() ? DoAssemble(part) : ShowCarSpray(part);
  co_await step;

  // Recorded before the talk, so a car that is finished counts as such even if the sequence is
  // dropped during the praise. The answer is kept because a second call would say false once the
  // car is passed.
  const bool hasJustCompletedCar = RecordCompletion();
  step = DoPraise(part);
  co_await step;

  model().ShowChnage();
  for (PartHinge* hinge : part.partInfo.hingesToTurnOnAfterPurchase) {
    if (hinge) hinge->AnimateOpen();
  }
  model().RefreshVisibilityOnParts();
  hasJustCompletedCar ? OnCompleteRoom() : InitScene(*scene());
}

// The order decides where the hinges end up. All close first, then those that the purchase needs
// open, then those of the part's own subparts close. A hinge in both of the last two groups
// therefore ends closed.
void AssembleCarScreen::PrepareCarFor(CarModelPart& part) {
  model().InstantReturnToClosedPositionAllHinges();
  for (PartHinge* hinge : part.partInfo.hingesToTurnOnDuringPurchase) {
    if (hinge) hinge->InstantReturnToOpenPosition();
  }
  for (const CarModelSubpart* subpart : part.subparts) {
    if (PartHinge* hinge = subpart->subpartInfo.hinge) hinge->InstantReturnToClosedPosition();
  }

  model().RefreshVisibilityOnParts();
  // The general refresh goes first, so that what this part needs has the last word on visibility.
  model().RefreshVisibilityBasedOnPartBeingOpen(part);
  partsStatus.HideAllInactiveBoxes();
  part.SetActiveIfOwned();
  part.partInfo.SetSelectedVariation(0);
}

Routine AssembleCarScreen::DoAssemble(CarModelPart& part) {
  // With something to say beforehand, the subparts stay out of sight during the talk and come with
  // the animation. The next call follows the hiding so that it can still bring them back.
  if (!part.partInfo.toSayBefore.empty()) part.HideSubparts();
  part.ShowSubpartsIfRemoving();
  Routine step = DoTalk(part.partInfo.toSayBefore);
  co_await step;
  step = part.AnimateIn(*this);
  co_await step;
}

// Cancel and success both end in onDone, so the caller learns that the gesture is over but not
// how. While dragging it receives the share of the way left, from 1 at the button's home down to 0
// at the target.
void AssembleCarScreen::ShowDrag(Drag drag) {
  const auto reportShareLeft = [this, onDrag = drag.onDrag] {
    Call(onDrag, confirmPurchase->DistancePercent());
  };
  confirmPurchase->Show({.screen = this,
                         .displayName = drag.displayName,
                         .buttonHandlePosition = drag.buttonHandlePosition,
                         .onCancel = drag.onDone,
                         .onDrag = reportShareLeft,
                         .onSuccess = [onDone = drag.onDone](const auto&) { Call(onDone); },
                         .updateDirection = true,
                         .useDistanceToFindIfInside = true,
                         .exactPosition = true,
                         .reverse = drag.reverse,
                         .useMinDistanceToConfirm = drag.useMinDistanceToConfirm,
                         .minDistance = drag.minDistance,
                         .directionHandlePosition = drag.directionHandlePosition,
                         .soundFxType = drag.soundFxType});
}

// Paints the part one transformation at a time. All of them are hidden at first, and each is
// shown, filled with black and sprayed before the next appears. The finished part and its choice
// of variants come after the last.
Routine AssembleCarScreen::ShowCarSpray(CarModelPart& part) {
  part.HideSubparts();
  NXUtil::Hide(part.paintTransformations);
  cues::MoveCameraTo(*this, part.partInfo.cameraName);

  const std::vector<TalkLine>& introduction = part.partInfo.toSayBefore;
  for (bool isFirst = true; PaintTransformation * paint : part.paintTransformations) {
    NXUtil::Show(paint);
    paint->Init();
    paint->ClearTexturesToColor(colors::black);
    // The introduction is spoken once, with the first paint already in view. The exchange stands
    // first in the condition so that the flag falls in the first round even when there is nothing
    // to say.
    if (std::exchange(isFirst, false) && !introduction.empty()) {
      part.HideSubparts();
      Routine talk = DoTalk(introduction);
      co_await talk;
    }
    Routine spraying = DoSprayStep(*paint);
    co_await spraying;
  }

  // DoSprayStep has already hidden and released each paint, so ReleaseAll has to bear a second
  // call.
  for (PaintTransformation* paint : part.paintTransformations) {
    NXUtil::Hide(paint);
    paint->ReleaseAll();
  }
  part.SetActiveIfOwned();
  Routine choices = part.ShowCustomizations(part.partInfo.variantGroupsToShowAfterPurchase(), *this);
  co_await choices;
}

Routine AssembleCarScreen::DoSprayStep(PaintTransformation& step) {
  // The flag is shared with the callback rather than kept as a plain local: if this routine is
  // destroyed while the tool still holds the callback, a late call writes to memory that is still
  // alive.
  const auto isDone = std::make_shared<bool>(false);
  sprayTool->Init({.screen = this,
                   .paintTransformation = step,
                   .onDone = [isDone] { *isDone = true; },
                   .sountType = LoopSFXType::Spray});
  while (!*isDone) co_await nextFrame;
  NXUtil::Hide(step);
  step.ReleaseAll();
  sprayTool->Hide();
}

// This is a plain function that returns the talk's routine, so the sound, confetti and camera
// start at the call, before the caller awaits anything. The talk follows half a second later.
Routine AssembleCarScreen::DoPraise(const CarModelPart& part) {
  constexpr float headStartOfConfetti = 0.5f;
  NXSoundSystem::PlayRandomVariation(SFXType::PartAddedToCar);
  ShowConfettiParticle();
  carCamera().SetStandardSettings();
  model().RefreshVisibilityOnParts();
  partsStatus.HideAllInactiveBoxes();
  toSayAfterOpen = {PraiseFor(part.partInfo)};
  return DoTalk(toSayAfterOpen, headStartOfConfetti);
}

void AssembleCarScreen::ShowConfettiParticle() { confettiParticle->Instantiate(&gameObject()); }

bool AssembleCarScreen::RecordCompletion() {
  // True comes back only at the moment when the car becomes complete. A car passed earlier gives
  // false, so buying more for it brings no second celebration.
  if (model().isPassed() || !model().GetProgressState().isPassed()) return false;
  const CarsDB::Car* car = activeRoom->loadedCar;
  // One that could not be saved is not celebrated.
  return Exchange{.why = "a car restored",
                  .changes =
                      [&] {
                        // The passed mark and the use of the gift belong to one exchange, so they
                        // are recorded together.
                        model().SetPassed(true);
                        if (car) car->giftDefinition.ConsumeGift();
                      }}
      .Make();
}

void AssembleCarScreen::OnCompleteRoom() {
  static constexpr const char* title = "Car Complete";
  HideAllButtons();
  NXUtil::Hide(controlWidgets);

  const CarsDB::Car* car = activeRoom->loadedCar;
  // Three screens follow one another: well done, the gifts, then the choice of cars with the next
  // one unlocked. The callbacks hold the car and not this screen, so they do not depend on it
  // while the others are in front.
  const auto showNextCar = [car] {
    NavigationManager::instance()->Pop(false);
    NavigationManager::Find<ScrollableSelectCarScreen>()->Show(
        {.passedCar = car, .unlockedCar = CarsDB::instance()->NextCar(car)});
  };
  const auto showGifts = [car, showNextCar] {
    NavigationManager::instance()->Pop();
    NavigationManager::Find<GiftBoxScreen>()->Show(
        {.title = title, .onComplete = showNextCar, .giftsDefinition = car->giftDefinition, .isGiven = true});
  };
  NavigationManager::Find<WellDoneScreen>()->Show({.mainText = title, .onComplete = showGifts});
}

void AssembleCarScreen::ShowIntro() {
  // Marked as shown even when the scene has no intro, and before the film starts, so one that is
  // cut short still counts.
  model().SetIntroShown(true);
  if (scene()->introSequence) StartSequence(DoShowIntro());
}

Routine AssembleCarScreen::DoShowIntro() {
  IntroSequence& intro = *scene()->introSequence;
  const IntroScreen* overlay = NavigationManager::Find<IntroScreen>();
  NXUtil::Hide(carCamera());
  NXUtil::Show(overlay);
  Routine film = intro.DoIntro(false);
  co_await film;

  NXUtil::Show(carCamera());
  NXUtil::Hide(intro);
  if (intro.cameraToAnimateFrom) {
    // The car's camera first takes over the view of the intro's camera, then heads for its
    // standard settings, so the picture moves on from the film without a jump. The overlay stays
    // until that move is over.
    carCamera().SetUsedSettings(CarCamera::CreateSettings(*intro.cameraToAnimateFrom));
    carCamera().SetStandardSettings();
    while (carCamera().isAnimating()) co_await nextFrame;
  }
  NXUtil::Hide(overlay);
  InitScene(*scene());
}

}  // namespace rivetta
