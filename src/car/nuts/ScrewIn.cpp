// Screwing a subpart's nuts in. They can pull the piece home as they go, tilting it towards those that are
// furthest in.
#include <algorithm>

#include "app/helpers/EnumeratorsList.h"
#include "app/helpers/NXUtil.h"
#include "car/model/CarModelSubpart.h"
#include "car/nuts/CarNut.h"
#include "car/nuts/CarNutsPool.h"
#include "car/nuts/NutSequence.h"
#include "car/tools/ScrewdriverTool.h"

namespace rivetta {
namespace {

// Works through the nuts in order, by hand up to the first that turns by itself and then all the
// rest at once. Only the nuts turned by hand move the piece.
class ScrewIn : NutSequence {
 public:
  using NutSequence::NutSequence;

  Routine Run() {
    // Must come before SetOutNuts, which measures the nut points with the piece held out.
    if (info.useNutOffseting) piece.SetLocalPosition(subpart.localPositionAtStart + nutOffset);
    SetOutNuts();

    int next = 0;
    for (; next < nutCount() && !TurnsByItself(next); ++next) {
      Routine turn = DoTurnByHand(next);
      co_await turn;
    }
    if (next < nutCount()) {
      Routine cascade = DoCascade(next);
      co_await cascade;
    }

    tool.Hide();
    NXUtil::Show(subpart.nutTransforms);
    // A cascade leaves the piece where the last nut turned by hand had brought it, so this is what
    // finally seats it, level again.
    piece.SetLocalPosition(subpart.localPositionAtStart);
    piece.SetLocalRotation(beginRotation);
    pool.Clear();
  }

 private:
  void SetOutNuts() {
    TakeNuts();
    for (NutState& state : states) {
      const Vec3 out = WayOut(state);
      // The points were measured with the piece held out, so the offset's length is taken off
      // again. A point at 1.2 along the way out, with an offset of 0.2 and a nut size of 0.1, ends
      // at 1.0 and starts at 1.1.
      state.end = state.nutTransform->position() - out * glm::length(nutOffset);
      state.start = state.currentPosition = state.end + out * pool.nutSize();
      ShowNut(state, LookRotation(out));
    }
  }

  Routine DoTurnByHand(int index) {
    NutState& state = states[index];
    AimCamera(state);
    ShowNut(state, info.useForwardNutRotationForOffset ? state.nutTransform->rotation()
                                                       : LookRotation(info.offsetDirection()));
    // Seconds of holding, not of waiting. The cascade uses nutDuration whether or not
    // changeNutDuration is set.
    const float duration = info.changeNutDuration ? info.nutDuration : 1;
    const std::shared_ptr<const float> heldTime = StartTool();
    ShowDrill(state, state.end - state.start);

    // Held time stands still while the finger is up, so the nut pauses where it is and goes on
    // from there.
    while (*heldTime < duration) {
      state.currentPercent = *heldTime / duration;
      state.carNut->SetRotateIn(state.start, state.end, state.currentPercent);
      state.currentPosition = Lerp(state.start, state.end, state.currentPercent);
      PlaceDrill(state, false);
      if (info.useNutOffseting) SinkPiece(Progress(index, state.currentPercent));
      co_await nextFrame;
    }
    state.carNut->SetRotateIn(state.start, state.end, 1);
    tool.Hide();
    NXUtil::Show(state.nutTransform);
  }

  Routine DoCascade(int first) {
    EnumeratorsList turns;
    for (int i = first; i < nutCount(); ++i) {
      // With a nutDuration of 0.8, nuts follow each other by 0.2 seconds, so the third of the
      // cascade starts at 0.4.
      const float delay = info.nutDuration * cascadeStagger * static_cast<float>(i - first);
      turns.Add(CarModelSubpart::RotateInSingleNut(states[i].carNut, states[i], info.nutDuration, delay));
    }
    // Started only to choose its sound, which no nut turned by hand may have done.
    StartTool();
    tool.Hide();
    tool.StartPlaySound();
    while (turns.Update()) co_await nextFrame;
    tool.StopPlaySound();
  }

  void SinkPiece(float progress) {
    // At a progress of 0.25, an offset of 0.2 has 0.15 left to go.
    piece.SetLocalPosition(subpart.localPositionAtStart + nutOffset * (1 - progress));
    if (nutCount() == 2) piece.SetLocalRotation(beginRotation * TiltBetweenTwoNuts());
    // A lone nut never tilts the piece. The offset is checked because TiltAmongNuts divides by it.
    if (nutCount() > 2 && info.nutOffset != 0) piece.SetLocalRotation(beginRotation * TiltAmongNuts());
  }

  Quat TiltBetweenTwoNuts() const {
    const Vec3 about = nutOffset.y != 0 ? axis::forward : axis::up;
    // The tilt is the signed angle from the line joining the two nuts at their starts to the line
    // joining them at their current progress.
    const Vec3 level = states[1].start - states[0].start;
    const Vec3 tilted = states[1].PercentPosition(-nutOffset) - states[0].PercentPosition(-nutOffset);
    return AngleAxis(SignedAngle(level, tilted, about), about);
  }

  // As if the piece hung from a point far out along its axis, and each nut pushed it aside.
  Quat TiltAmongNuts() const {
    const auto count = static_cast<float>(nutCount());
    Vec3 center{}, push{};
    for (const NutState& state : states) center += state.start / count;
    // A floor of twice the offset keeps `hang` at least four offsets long, so nuts set close
    // together can't tip the piece wildly.
    float radius = std::max(0.0f, 2 * info.nutOffset);
    for (const NutState& state : states) {
      // Each nut pushes from its own side towards the center by its progress. Equal progress all
      // round cancels out and leaves the piece level.
      push += (center - state.start) * state.currentPercent / count;
      radius = std::max(radius, glm::distance(center, state.start));
    }
    // Four nuts on a circle of radius 1 with an offset of 0.1 give a length of 10. One nut fully
    // in pushes by 0.25, which tilts the piece by about 1.4 degrees.
    const Vec3 hang = -info.offsetDirection() * (radius * radius / info.nutOffset);
    // The turn that takes `hang` to `hang + push`; with no push it is no rotation at all.
    return LookRotation(hang + push) * glm::conjugate(LookRotation(hang));
  }

  // Taken on construction, before anything tilts the piece. Every tilt is applied to this
  // rotation, so tilts don't build up from frame to frame.
  const Quat beginRotation = piece.localRotation();
};

}  // namespace

Routine CarModelSubpart::ShowNutAnimations(Workbench& screen) {
  // A local of this routine, so it lives for as long as the run that uses it is awaited.
  ScrewIn sequence(*this, screen);
  Routine run = sequence.Run();
  co_await run;
}

}  // namespace rivetta
