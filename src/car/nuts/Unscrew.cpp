// Unscrewing an old subpart's nuts. The piece can lift as they come out, and each nut vanishes or falls.
#include <utility>

#include "app/helpers/EnumeratorsList.h"
#include "app/helpers/NXUtil.h"
#include "app/navigation/NavigationManager.h"
#include "car/assembly/Cues.h"
#include "car/assembly/Workbench.h"
#include "car/model/CarModelSubpart.h"
#include "car/nuts/CarNut.h"
#include "car/nuts/CarNutsPool.h"
#include "car/nuts/NutSequence.h"
#include "car/tools/ScrewdriverTool.h"
#include "engine/core/Frame.h"
#include "engine/core/Random.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "match3/view/screen/TutorialHandController.h"

namespace rivetta {
namespace {

using NXMatch3::TutorialHandController;

void HideHand(TutorialHandController* hand) {
  if (hand) hand->Hide();
}

// A finished nut vanishes, or falls away spinning.
void LetGo(const CarSubPartInfo& info, CarNut& nut, Vec3 direction) {
  // A nut that vanishes is only hidden here; it goes back to the pool when Run clears it.
  if (!info.letNutsFall) return NXUtil::Hide(nut);
  nut.Drop();
  RigidBody* body = nut.rigidbody();
  if (!body) return;
  body->AddImpulse(direction * random::Range(1.5f, 1.75f));
  const Vec3 spinAxis = random::Generator().OnUnitSphere();
  // The spin has a random axis and a strength between 600 and 720.
  body->AddAngularImpulse(spinAxis * static_cast<float>(random::Range(300, 360) * 2));
}

// Takes the nuts out in order and raises the piece by the share of the job done. A nut still
// waiting rides up with the piece, and its `offset` records how far it has been carried.
class Unscrew : NutSequence {
 public:
  using NutSequence::NutSequence;

  Routine Run() {
    cues::SayFirstLine(info.toSayBefore, info.character);
    // Puts the piece at its starting position before SetOutNuts measures the nut points.
    LiftPiece(0);
    SetOutNuts();

    for (int next = 0; next < nutCount(); ++next) {
      AimCamera(states[next]);
      // The first nut can't be turned until the camera has come to rest, as its tool is started
      // only after this wait.
      if (next == 0 && info.showNutTutorialHand) {
        while (IsCameraMoving()) co_await nextFrame;
        ShowHand();
      }
      Routine turn = TurnsByItself(next) ? DoCascade(next) : DoTurnByHand(next);
      co_await turn;
      // The cascade has already taken this nut and all those after it, so going on would turn them
      // a second time.
      if (TurnsByItself(next)) break;
    }

    // Nuts that fall are left out of this, so that they can go on falling; they stay in use until
    // the pool is next cleared.
    if (!info.letNutsFall) pool.Clear();
    LiftPiece(1);
    tool.Hide();
    HideHand(screen.tutorialHand);
  }

 private:
  // Applies to the cascade as well as to nuts turned by hand. Falling nuts use nutDuration even
  // when changeNutDuration is off.
  float duration() const { return info.letNutsFall || info.changeNutDuration ? info.nutDuration : 1; }

  void LiftPiece(float progress) {
    piece.SetLocalPosition(subpart.localPositionAtStart + nutOffset * progress);
  }

  void SetOutNuts() {
    TakeNuts();
    for (NutState& state : states) {
      state.start = state.nutTransform->position();
      // Each nut travels its own length along the offset direction, even where WayOut would give
      // the nut's own forward.
      state.end = state.start + info.offsetDirection() * state.carNut->nutSize();
      ShowNut(state, LookRotation(info.offsetDirection()));
    }
  }

  void ShowHand() const {
    const NavigationManager* stack = NavigationManager::instance();
    const Camera* camera = stack ? stack->GetCamera() : nullptr;
    if (!camera || !screen.tutorialHand) return;
    // The hand is placed in the workbench's local space, so the idle point goes from screen to
    // world to local, and its depth is then flattened.
    Vec3 spot = screen.gameObject().InverseTransformPoint(camera->ScreenToWorldPoint({idleScreenPoint(), 0}));
    spot.z = 0;
    screen.tutorialHand->Show({.startLocalPosition = spot,
                               .endLocalPosition = spot,
                               .repeat = true,
                               .settings = TutorialHandController::tutorialTouchSettings()});
  }

  Routine DoTurnByHand(int index) {
    NutState& state = states[index];
    // The nut starts from where the lifting piece has carried it, while its end stays put. Carried
    // 0.1 along a way of 0.3, it has 0.2 left to travel.
    const Vec3 from = state.start + state.offset;
    const std::shared_ptr<const float> heldTime = StartWork();
    ShowDrill(state, from - state.end);

    while (*heldTime < duration()) {
      const float n = *heldTime / duration();
      state.carNut->SetRotateIn(from, state.end, n);
      state.currentPosition = Lerp(from, state.end, n);
      // With 3 nuts, the first at half its way lifts the piece by a sixth of the offset.
      LiftWithLaterNuts(index, Progress(index, n));
      PlaceDrill(state, IsCameraMoving());
      co_await nextFrame;
    }
    state.carNut->SetRotateIn(from, state.end, 1);
    tool.Hide();
    HideHand(screen.tutorialHand);
    LetGo(info, *state.carNut, WayOut(state));
    cues::StopTalking();
  }

  std::shared_ptr<const float> StartWork() {
    // Captures the hand and the flag instead of `this`, so the callback doesn't rely on the
    // sequence, which ends with its routine.
    return StartTool([hand = screen.tutorialHand, stopsTalk = info.hideToSayWhenWorking] {
      HideHand(hand);
      if (stopsTalk) cues::StopTalking();
    });
  }

  void LiftWithLaterNuts(int index, float progress) {
    LiftPiece(progress);
    // Nuts already done are left alone. For the last nut the span is empty, which subspan allows
    // when the start equals the size.
    for (NutState& later : std::span(states).subspan(index + 1)) {
      later.offset = nutOffset * progress;
      // Counted from `start` on each frame, so the lift doesn't add up.
      later.carNut->gameObject().SetPosition(later.start + later.offset);
    }
  }

  Routine DoCascade(int first) {
    EnumeratorsList turns;
    float totalDuration = 0;
    for (int i = first; i < nutCount(); ++i) {
      const float delay = duration() * cascadeStagger * static_cast<float>(i - first);
      turns.Add(subpart.RotateOutSingleNut(states[i].carNut, states[i], duration(), delay));
      // The last nut has the longest delay, so the final value is the length of the whole cascade:
      // 3 nuts of 1 second take 0.5 + 1 = 1.5.
      totalDuration = duration() + delay;
    }
    StartTool();
    tool.Hide();
    tool.StartPlaySound();
    for (float time = 0; turns.Update();) {
      time += frame::Seconds();
      // Goes on from the height that the nuts turned by hand had reached. With 4 nuts and the
      // cascade starting at index 2, the piece rises from 0.5 of the offset to all of it.
      LiftPiece(Lerp(Progress(first, 0), 1, InverseLerp(0, totalDuration, time)));
      co_await nextFrame;
    }
    tool.StopPlaySound();
  }
};

}  // namespace

Routine CarModelSubpart::RotateOutSingleNut(Handle<CarNut> nut, NutState state, float duration, float delay) {
  // RotateInSingleNut looks only at start and end, so the distance already carried is folded into
  // the start. This changes the routine's own copy, not the sequence's state.
  state.start += std::exchange(state.offset, {});
  Routine turn = RotateInSingleNut(nut, state, duration, delay);
  co_await turn;
  if (nut) LetGo(subpartInfo, *nut, subpartInfo.offsetDirection());
}

Routine CarModelSubpart::ShowRemoveNutAnimations(Workbench& screen) {
  Unscrew sequence(*this, screen);
  Routine run = sequence.Run();
  co_await run;
}

}  // namespace rivetta
