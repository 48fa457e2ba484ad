// The player's hand on one board. Its game steps it once a frame.
//
// A press locks a cell. A swipe that would achieve something is previewed for as long as the finger
// stays down, cannot be taken back, and is made on release; any other swipe goes straight to the
// game, to be shown as failing. A release without a swipe is a tap.
#pragma once

#include <memory>
#include <optional>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "match3/game/input/BouncyDisplacement.h"
#include "match3/game/input/PlayerInputSettings.h"
#include "match3/game/input/PointerTracker.h"
#include "match3/game/previews/CompositeAffector.h"
#include "match3/game/previews/MixClass.h"
#include "match3/model/board/Lock.h"
#include "match3/model/matching/FindMatches.h"

namespace rivetta {
class Camera;
}

namespace rivetta::NXMatch3 {

class PlayerInputFollower;

class PlayerInput : public Component {
 public:
  using Settings = PlayerInputSettings;

  // Again for every new board.
  void Init(Match3Game& level);
  void SetCamera(Camera* camera);
  void DoUpdate();
  // Drops the gesture. The finger has to be lifted before it counts again.
  void Cancel();

  // While it is, belts, hints and shuffles wait.
  bool isActive() const {
    return mouseParams.mouseUpEnum || (mouseParams.isMouseDown && mouseParams.firstHitSlot);
  }

  Vec3 LocalMatch3Pos(Vec2 screenPoint) const;
  Vec3 LocalUIPos(Vec2 screenPoint) const;
  Slot* GetSlot(Vec3 localPosition) const;
  Slot* GetSlotFromMousePosition(Vec2 screenPoint) const { return GetSlot(LocalMatch3Pos(screenPoint)); }

  Match3Game& game() const { return *game_; }
  // In board-local units.
  float swipeThreshold() const;

  Handle<PlayerInputFollower> follower;
  // How far a swipe must go: in cells, or else in the level screen's units.
  float sizeToSwitch = 0.5f;
  bool useUISizeToSwitch = false;
  float uiSizeToSwitch = 4;
  // The least cosine between a swipe and its axis.
  float angleToSwitch = 0.85f;
  float chipBrightness = 2;

 private:
  enum class State {
    Touch,
    TapActivated,
    SwapActivated,
    // Left at once: the swap goes to the game to be refused or swapped back.
    SwapToNothingActivated,
    // Left at once: the game shows the refusal.
    CancelSwap,
    SwapToNoMatchActivated,  // never entered
  };

  // One gesture, from the press to its commit or cancellation.
  struct MouseParams : PointerTracker {
    void UndoExchange() const;

    State state = State::Touch;
    Vec3 mouseDownPositon{0};
    Vec3 mouseDownUIPosition{0};
    // Null for a press off the board or on a cell that cannot move.
    Slot* firstHitSlot = nullptr;
    std::shared_ptr<Chip> chip;
    Slot* slotToSwitchWith = nullptr;
    Slot* lastTestedSlotToSwitchWith = nullptr;
    MixClass mixClass;  // the powerups among the two chips of the swap examined last
    AffectorBase* activeAffector = nullptr;
    // The move must not exchange the chips: the preview has, or they are to stay where they are.
    bool isSlotSwitched = false;
    bool areChipsExchanged = false;
    bool hasPlayedRefusal = false;
    // Released, but the preview needs longer: runs until it may finish, then commits.
    Routine mouseUpEnum;
  };

  void OnEnable() override;

  Vec3 WorldPos(Vec2 screenPoint) const;
  void UpdateAffectorOrDisplace(InputHandler& pointers);
  void UpdateSimple(InputHandler& pointers);
  void UpdateFollower(InputHandler& pointers);

  void OnMouseDown(Vec2 screenPoint);
  bool TryDestroyForDeveloper(Slot& slot);
  void TryActivateTap();
  void OnMouseHeld(Vec2 screenPoint);
  void OnMouseUpStart();
  void OnMouseUp();
  Routine DoWaitForActiveAffector();
  void CommitSwap(const MouseParams& gesture, SwitchSlotsArguments& arguments);

  void TrySwitchSlotsSimple(IntVector2 direction);
  // True when the swap is previewed. Otherwise the state tells whether the gesture ends, and how;
  // in Touch or TapActivated it goes on.
  bool TrySwitchSlotsSimpleInner(Slot* partner);
  void PreviewSwap(Slot* partner, const Island* island, const Island* partnerIsland);
  void ShowPreview(std::vector<CompositeAffector::SwipedSlot> swipedSlots);
  void ShowSwipeParticles(const Slot& from, IntVector2 direction);

  // Takes the preview, the locks and the pressed chip's glow back, and forgets the gesture.
  void EndGesture();
  void AbandonGesture();

  Match3Game* game_ = nullptr;
  Handle<Camera> mainCamera;
  // Its own, so that trying a swap disturbs nobody else's result.
  FindMatches findMatches;
  CompositeAffector compositeAffector;
  LockContainer lockContainer;
  // On the pressed cell and its partner; made by Init, and held by the container.
  Lock* mainLock = nullptr;
  MouseParams mouseParams;
  PointerTracker followerMouseParams;
  BouncyDisplacement displacement{*this};
};

}  // namespace rivetta::NXMatch3
