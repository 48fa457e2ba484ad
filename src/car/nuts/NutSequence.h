// What screwing in and unscrewing share. Pooled nuts stand in for a subpart's own; the player turns them one
// by one by holding a finger down, and from a set nut on they turn by themselves in a cascade.
#pragma once

#include <memory>
#include <vector>

#include "car/model/CarModelSubpart.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/Signal.h"

namespace rivetta {

class Workbench;
class CarNut;
class DrillModel;
class GameObject;
class ScrewdriverTool;
struct CarNutsPool;
struct CarSubPartInfo;

class NutSequence {
 public:
  NutSequence(CarModelSubpart& subpart, Workbench& screen);

 protected:
  using NutState = CarModelSubpart::NutState;

  // The share of a nut's duration by which each nut of a cascade follows the one before.
  static constexpr float cascadeStagger = 0.25f;

  // Where the drill waits for the finger.
  static Vec2 idleScreenPoint();

  // Hides the subpart's nuts, and gives each a state with a nut from the pool.
  void TakeNuts();
  void ShowNut(const NutState& state, Quat rotation) const;
  int nutCount() const { return static_cast<int>(states.size()); }
  bool TurnsByItself(int index) const;
  Vec3 WayOut(const NutState& state) const;
  // The share of the whole job that is done when the nut of that index has gone a share `n` of its way.
  float Progress(int index, float n) const;

  void AimCamera(const NutState& state);
  bool IsCameraMoving() const;

  // Gives the time for which the finger has been held since.
  std::shared_ptr<const float> StartTool(Action onPress = {});
  // Puts the drill on the nut, pointing along `wayIn` unless the nut has a direction of its own.
  void ShowDrill(const NutState& state, Vec3 wayIn);
  // On the nut while the finger is down, and otherwise beside it.
  void PlaceDrill(const NutState& state, bool hidesWhenIdle);

  CarModelSubpart& subpart;
  Workbench& screen;
  const CarSubPartInfo& info;
  GameObject& piece;
  CarNutsPool& pool;
  ScrewdriverTool& tool;
  // How far the nuts move the piece.
  const Vec3 nutOffset;
  std::vector<NutState> states;

 private:
  DrillModel* drill() const;

  float toolDistanceFromCamera = 0;
  Quat toolRotation = noRotation;
};

}  // namespace rivetta
