// A conveyor belt: after each move of the player it shifts everything on it by one cell.
//
// The model moves at once, when the belt starts; the views then travel while the belt's cells are
// locked. What leaves the end of an open belt comes back at its start, through pipes or by a jump.
// All the belts of a board start in the same step.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Curve.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/data/Fields.h"
#include "match3/model/board/BoardComponent.h"
#include "match3/model/board/Lock.h"
#include "match3/model/settings/SpriteSortingSettings.h"

namespace rivetta::NXMatch3 {

class ConveyorBeltBehaviour;
class Match3Game;
class PipeBehaviour;
class Slot;
class SlotComponent;
struct ConveyorBelt;

class ConveyorBeltBoardComponent : public BoardComponent {
 public:
  struct Settings {
    int slotsToExtendPastEndOfBoard = 2;
    float delayBeforeMove = 0;
    float duration = 1;
    float pipeDuration = 1;
    Curve travelCurve;
    Curve pipeTravelCurve;
    float pipeScale = 0.95f;
    float minTimeNotMoveBeforeCanStartConveyor = 0.4f;
    Color colorWhenActive;
    Color colorWhenMoved;
    float colorChangeSpeed = 5;
    bool shouldJump = false;
    float orthoDirectionUp = 0;
    Vec3 jumpScale{0};
    SpriteSortingSettings sortingSettings;
    Curve jumpUpCurve;
    Curve jumpDistanceCurve;

    RIVETTA_FIELDS(slotsToExtendPastEndOfBoard, delayBeforeMove, duration, pipeDuration, travelCurve,
                   pipeTravelCurve, pipeScale, minTimeNotMoveBeforeCanStartConveyor, colorWhenActive,
                   colorWhenMoved, colorChangeSpeed, shouldJump, orthoDirectionUp, jumpScale, sortingSettings,
                   jumpUpCurve, jumpDistanceCurve)
  };

  static const Settings& settings();

  // The view may be null. Belt cells that are not on the board are left out.
  void Init(Match3Game* owner, const ConveyorBelt& conveyorBeltDef, ConveyorBeltBehaviour* view);

  void Update(float deltaTime) override;

  // Whether the belt has to wait for a finger, a match or a falling piece before it may start.
  bool IsMoveConveyorSuspended() const;
  bool needsToActivateConveyor() const;
  bool isMoving() const { return isMoving_; }
  int lastMoveConveyorTookAction() const { return movesCountWhenTookAction; }

  // In belt order.
  const std::vector<Slot*>& GetSlotsToLock() const { return allSlotsList; }
  const std::vector<Slot*>& GetSlotsToCheck() const { return allSlotsList; }

 private:
  using Components = std::vector<std::shared_ptr<SlotComponent>>;

  struct Pose {
    Vec3 position{0};
    Vec3 scale{1};
  };

  // One leg of the way from the end of an open belt back to its start.
  struct LinearMove {
    void OnStart(const Components& carried);
    void OnEnd(const Components& carried);
    Pose PoseAt(float progress) const;

    Vec3 startPosition{0};
    Vec3 endPosition{0};
    bool isStarted = false;
    bool isEnded = false;
    bool isJump = false;
    bool resetVisuallyWhenStart = false;
    Handle<PipeBehaviour> pipe{};
  };

  // The step from one cell to the next. Only the one that wraps around has legs.
  struct Movement {
    Slot* fromSlot = nullptr;
    Slot* toSlot = nullptr;
    bool isEnded = false;
    Components moveComponents{};
    std::vector<LinearMove> linearMoves{};
    int currentLinearMoveIndex = 0;
    float durationScale = 1;
  };

  static float Progress(float time, float duration);
  static void SetPipeScale(PipeBehaviour* pipe, float scale);

  void AddWayBack(Movement& movement, const ConveyorBelt& belt) const;
  bool IsBusy(Slot& slot) const;
  void StartMove();
  static void PickUp(Movement& movement);
  void UpdateMove(float deltaTime);
  Pose AdvanceWayBack(Movement& movement, float progress);
  void Arrive(Movement& movement);
  void FinishMove();
  void PuffAt(const PipeBehaviour* pipe) const;
  void Tint(Color color);

  Match3Game* game = nullptr;
  Handle<ConveyorBeltBehaviour> beh;
  int movesCountWhenTookAction = 0;
  LockContainer lockContainer;
  Lock* globalLock = nullptr;
  std::vector<Movement> moveList;
  float movingTime = 0;
  bool isMoving_ = false;
  Color colorWhenStartMove;
  std::vector<Slot*> allSlotsList;
};

}  // namespace rivetta::NXMatch3
