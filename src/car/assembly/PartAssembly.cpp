// The order in which a part that has been bought goes onto the car, and what each step waits for.
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

#include "app/helpers/EnumeratorsList.h"
#include "app/helpers/NXUtil.h"
#include "car/assembly/Cues.h"
#include "car/assembly/Workbench.h"
#include "car/hinges/PartHinge.h"
#include "car/model/CarModel.h"
#include "car/model/CarModelPart.h"
#include "car/model/CarModelSubpart.h"

namespace rivetta {
namespace {

// On brings a piece to its place on the car; Off takes it away.
enum class DragWay { On, Off };

// A piece that follows the finger is let go with this share of the drag still to go.
constexpr float directDragEnd = 0.1f;

// Holds its own share of the flag, so the flag outlives whoever sets it. A flag that is already
// set costs no frame.
Routine DoWaitUntil(std::shared_ptr<const bool> isDone) {
  while (!*isDone) co_await nextFrame;
}

// The same two points serve both ways: the handle, and where it is when the piece is out.
Workbench::Drag DragOf(const CarModelSubpart& subpart, DragWay way) {
  const CarSubPartInfo& info = subpart.subpartInfo;
  Workbench::Drag drag;
  drag.displayName = subpart.displayName();
  drag.buttonHandlePosition = subpart.buttonHandlePosition();
  drag.directionHandlePosition = subpart.handleTransform().TransformPoint(info.offset);
  drag.reverse = way == DragWay::Off;
  // A drag ends at the button handle, so taking a piece off needs the outer point there and the
  // fitted one as the start.
  if (drag.reverse) std::swap(drag.buttonHandlePosition, drag.directionHandlePosition);
  drag.useMinDistanceToConfirm = info.directControl;
  drag.minDistance = info.directControl ? directDragEnd : 0;
  drag.soundFxType = info.sfxType();
  return drag;
}

// Opens the widget now, and gives the wait for it.
Routine StartDrag(Workbench::Drag drag, Workbench& screen) {
  const auto isDone = std::make_shared<bool>(false);
  // This also runs when the drag is cancelled, so the assembly carries on instead of waiting for
  // ever.
  drag.onDone = [isDone] { *isDone = true; };
  screen.ShowDrag(std::move(drag));
  return DoWaitUntil(isDone);
}

// Its nuts are yet to come.
void ShowWithoutNuts(CarModelSubpart& subpart, bool force) {
  // The argument is a force flag and not a visibility: false still asks for the piece to be shown.
  subpart.Show(force);
  NXUtil::Hide(subpart.nutTransforms);
}

Routine DoDragIntoPlace(CarModelSubpart& subpart, Workbench& screen) {
  const CarSubPartInfo& info = subpart.subpartInfo;
  NXUtil::Hide(subpart.nutTransforms);
  cues::SayFirstLine(info.toSayBefore, info.character);
  // Offset 0 is the fitted place and 1 is fully out. DragOf reads the handle's position from the
  // piece, so this comes before it, and the shift for showAtStart comes after.
  subpart.SetOffsetPosition(0);
  Workbench::Drag arguments = DragOf(subpart, DragWay::On);
  if (info.showAtStart) {
    ShowWithoutNuts(subpart, true);
    subpart.SetOffsetPosition();
  }

  // Shared with the drag callback, so that the arrival below can start from where the finger left
  // the piece.
  const auto progress = std::make_shared<float>(0);
  if (info.directControl) {
    arguments.onDrag = [progress, piece = Handle(&subpart)](float left) {
      // The screen keeps this callback, so the piece is held by a handle and checked in case it
      // has gone.
      if (!piece) return;
      *progress = std::max(directDragEnd, left);
      // Never goes under 0.1: with 0.04 of the way left the piece waits at 0.1, and the arrival
      // covers the last tenth.
      piece->SetOffsetPosition(*progress);
      if (piece->subpartInfo.hideToSayWhenWorking) cues::StopTalking();
    };
  }
  Routine drag = StartDrag(std::move(arguments), screen);
  co_await drag;

  cues::StopTalking();
  Routine arrival = info.directControl ? subpart.InAnimationOffset(*progress) : subpart.InAnimation(0);
  ShowWithoutNuts(subpart, false);
  // An arrival may begin by showing the whole piece again.
  arrival.Step();
  // The first step has just run in this same frame, so hiding the nuts again here keeps them from
  // showing before their turn. The rest of the arrival waits for the next frame, since this one
  // has had its step.
  NXUtil::Hide(subpart.nutTransforms);
  if (arrival.isDone()) co_return;
  co_await nextFrame;
  co_await arrival;
}

// Runs in a fixed order: drag, change effect, nuts, welding. The nuts stay hidden from the drag
// until their animations; a piece without such animations simply gets them shown afterwards.
Routine DoFit(CarModelSubpart& subpart, Workbench& screen) {
  Routine step = DoDragIntoPlace(subpart, screen);
  co_await step;
  if (subpart.subpartInfo.showChangeAnimAfterIn) {
    step = subpart.DoShowChange(1);
    co_await step;
  }
  if (subpart.HasNutAnimations()) {
    step = subpart.ShowNutAnimations(screen);
    co_await step;
  }
  NXUtil::Show(subpart.nutTransforms);
  if (subpart.HasWeldingAnimations()) {
    step = subpart.ShowWelding(screen);
    co_await step;
  }
}

Routine DoAssembleByHand(CarModelPart& part, Workbench& screen) {
  part.ShowSubpartsIfRemoving();
  for (CarModelSubpart* subpart : part.subparts) {
    const CarSubPartInfo& info = subpart->subpartInfo;
    if (info.skipAnimation) {
      // Appears without a camera move, a line or a drag.
      subpart->Show(true);
      continue;
    }
    cues::MoveCameraTo(screen, info.cameraName);
    // A part's list may mix pieces to take off with pieces to put on; they are worked through
    // strictly in list order, one at a time.
    Routine work = info.removing ? part.RemoveSubpart(*subpart, screen) : DoFit(*subpart, screen);
    co_await work;
    if (info.removing) subpart->Show(false);
  }
}

Routine DoAssembleAtOnce(CarModelPart& part, Workbench& screen) {
  EnumeratorsList arrivals;
  for (float position = 0; CarModelSubpart * subpart : part.subparts) {
    // Staggers the starts: with a delay of 0.2 the pieces get 0, 0.2 and 0.4. The arrivals
    // overlap, while the nuts below wait for all of them and then go piece by piece.
    arrivals.Add(subpart->InAnimation(part.partInfo.delaySubpartAnimation * position++));
  }
  while (arrivals.Update()) co_await nextFrame;

  for (CarModelSubpart* subpart : part.subparts) {
    if (!subpart->HasNutAnimations()) continue;
    Routine nuts = subpart->ShowNutAnimations(screen);
    co_await nuts;
  }
}

// Opens the panel now, and gives the wait for it.
Routine StartChoosing(VariantGroup& group, CarModel& car, Workbench& screen) {
  // Given to the panel as its change callback, so it may run long after this function returns;
  // hence the handles. It also runs once on opening and once on closing.
  const auto pulse = [car = Handle(&car), group = Handle(&group)] {
    if (car && group) CarModelSubpart::ShowChange(car->AllOwnedSubpartsInVariantGroup(*group), 1);
  };
  pulse();
  cues::MoveCameraTo(screen, group.cameraName);

  const auto isChosen = std::make_shared<bool>(false);
  screen.ShowVariations(group, pulse, [pulse, isChosen] {
    pulse();
    *isChosen = true;
  });
  return DoWaitUntil(isChosen);
}

}  // namespace

Routine CarModelPart::AnimateIn(Workbench& screen) {
  // Everything is hidden and every hinge shut before the first step, so positions are not read
  // from a car with something standing open.
  HideSubparts();
  for (const CarModelSubpart* subpart : subparts) {
    if (PartHinge* hinge = subpart->subpartInfo.hinge) hinge->InstantReturnToClosedPosition();
  }
  Routine step =
      partInfo.confirmEachSubpart ? DoAssembleByHand(*this, screen) : DoAssembleAtOnce(*this, screen);
  co_await step;
  step = ShowCustomizations(partInfo.variantGroupsToShowAfterPurchase(), screen);
  co_await step;
}

Routine CarModelPart::RemoveSubpart(CarModelSubpart& subpart, Workbench& screen) {
  Routine step = subpart.ShowRemoveNutAnimations(screen);
  co_await step;

  const CarSubPartInfo& info = subpart.subpartInfo;
  cues::SayFirstLine(info.toSayBeforeWork, info.character);
  Workbench::Drag arguments = DragOf(subpart, DragWay::Off);
  if (info.directControl) {
    arguments.onDrag = [piece = Handle(&subpart)](float left) {
      // Mirrors the fitting drag: a full way left gives offset 0, half gives 0.5, and the clamp
      // stops the piece at 0.9.
      if (piece) piece->SetOffsetPosition(1 - std::max(directDragEnd, left));
    };
  }
  step = StartDrag(std::move(arguments), screen);
  co_await step;

  model->nuts.Clear();
  cues::StopTalking();
}

// Takes the names by value because the routine is suspended between groups, and a reference to a
// caller's temporary would not last. Names that the model does not know are skipped.
Routine CarModelPart::ShowCustomizations(std::vector<std::string> variantGroups, Workbench& screen) {
  for (const std::string& name : variantGroups) {
    VariantGroup* group = model->modelInfo.GetVariantGroup(name);
    if (!group) continue;
    // Each group starts from its first variation, set before the panel opens and the first pulse
    // runs.
    group->SetSelectedVariationIndex(0);
    SetActiveIfOwned();
    Routine choice = StartChoosing(*group, *model, screen);
    co_await choice;
  }
}

}  // namespace rivetta
