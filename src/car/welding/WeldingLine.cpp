/*
 * Welds a car's seams by how long the finger is held, not by time passed. ShowWelding takes the
 * seams one after another and waits for DoWeld on each. DoWeld adds up the pressed frames, places
 * the beads that have come due, moves the welder and cools what is placed. The spheres come from
 * the car's pool, which ShowWelding empties before the first seam and after the last.
 */
#include "car/welding/WeldingLine.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "car/assembly/Cues.h"
#include "car/assembly/Workbench.h"
#include "car/model/CarModel.h"
#include "car/model/CarModelSubpart.h"
#include "car/tools/DrillModel.h"
#include "car/tools/ScrewdriverTool.h"
#include "car/welding/WeldSphere.h"
#include "engine/core/Frame.h"
#include "engine/core/Random.h"

namespace rivetta {
namespace {

// The beads of one seam. Each is a little uneven, and has its moment of the held time.
class Beads {
 public:
  Beads(Vec3 from, Vec3 to, float size, float duration) : size(size) {
    const float spacing = size * 0.3f;
    // A seam 1 long with beads of 0.05 has a spacing of 0.015 and gets 67 beads; a size of zero or
    // a seam of no length gives one.
    const int count = spacing > 0 ? Clamp(RoundToInt(glm::distance(from, to) / spacing), 1, maxCount) : 1;
    const Vec3 direction = Normalized(to - from);
    const auto unevenness = [] { return 1 + random::Range(-0.2f, 0.2f); };
    for (float i = 0; i < static_cast<float>(count); ++i) {
      beads.push_back({.position = from + direction * (random::Range(0.0f, size * 0.2f) + spacing * i),
                       .scale = Vec3{unevenness(), unevenness(), unevenness()},
                       .time = duration / static_cast<float>(count) * i});
    }
  }

  // The beads are in order of time, so placedCount serves as a cursor between calls, and a long
  // frame may place several. A bead that gets no sphere still counts as placed.
  void PlaceUpTo(float heldTime, ComponentPool& pool) {
    for (; placedCount < beads.size() && beads[placedCount].time <= heldTime; ++placedCount) {
      WeldSpherePos& bead = beads[placedCount];
      bead.isSet = true;
      bead.sphere = pool.Next<WeldSphere>();
      if (!bead.sphere) continue;
      GameObject& object = bead.sphere->gameObject();
      object.SetPosition(bead.position);
      object.SetLocalScale(bead.scale);
      bead.sphere->SetScale(size);
      object.SetActive(true);
    }
  }

  // One frame. True while any still glows.
  bool Cool() {
    bool isAnyHot = false;
    for (WeldSpherePos& bead : beads) {
      if (!bead.isSet) continue;
      bead.localTime += frame::Seconds();
      if (bead.sphere) bead.sphere->SetValues(bead.localTime / coolingSeconds);
      isAnyHot |= bead.localTime < coolingSeconds;
    }
    return isAnyHot;
  }

 private:
  static constexpr float coolingSeconds = 0.3f;
  // Against a bead size that is all but zero.
  static constexpr int maxCount = 2000;

  using WeldSpherePos = WeldingLine::WeldSpherePos;

  float size;
  std::vector<WeldSpherePos> beads;
  std::size_t placedCount = 0;
};

void PlaceWelder(DrillModel& welder, Vec3 position, Quat rotation, bool isPressed) {
  constexpr Vec3 liftedTip{0, 0, -0.1f};
  welder.Show(position, rotation);
  welder.SetOffsetted(isPressed ? Vec3{} : liftedTip);
  welder.SetPressed(isPressed);
}

}  // namespace

Routine WeldingLine::DoWeld(Workbench& screen, CarModel& model) {
  if (!from || !to) co_return;
  constexpr float secondsPerUnit = 4, shortestDuration = 0.5f;
  const Vec3 start = from->position(), end = to->position();
  const Quat rotation = from->rotation();
  // A seam 1 long takes 4 seconds of pressing, and one 0.1 long takes 0.5, not 0.4. The minimum
  // also keeps the division by duration below from being by zero.
  const float duration = std::max(glm::distance(start, end) * secondsPerUnit, shortestDuration);

  model.weldingSpheres.Clear();
  Beads beads(start, end, sphereSize, duration);

  // Below zero, so that the first bead waits for the first press.
  const auto heldTime = std::make_shared<float>(-0.01f);
  ScrewdriverTool& tool = *screen.screwdriverTool;
  // The handler owns a share of heldTime, so the float stays valid even if the tool calls it after
  // this routine has ended.
  tool.Init(
      {.onPress = [heldTime](auto) { *heldTime += frame::Seconds(); }, .inputHandler = screen.inputHandler});
  const Handle<DrillModel> welder = tool.GetWelderModel(*screen.scene());

  while (*heldTime <= duration) {
    // Placing comes before cooling, so a sphere reused from the pool gets its new colour in the
    // frame it appears.
    beads.PlaceUpTo(*heldTime, model.weldingSpheres);
    if (welder) PlaceWelder(*welder, Lerp(start, end, *heldTime / duration), rotation, tool.isPressed());
    beads.Cool();
    co_await nextFrame;
  }
  tool.Hide();
  while (beads.Cool()) co_await nextFrame;
}

Routine CarModelSubpart::ShowWelding(Workbench& screen) {
  // Clear comes first, so that HideNotUsed finds no sphere in use.
  const auto putBeadsAway = [this] {
    model().weldingSpheres.Clear();
    model().weldingSpheres.HideNotUsed();
  };
  putBeadsAway();
  for (WeldingLine* seam : weldingLines) {
    cues::MoveCameraTo(screen, seam->cameraPosition);
    Routine weld = seam->DoWeld(screen, model());
    co_await weld;
  }
  Routine admire = WaitSeconds(0.5f);
  co_await admire;
  putBeadsAway();
}

}  // namespace rivetta
