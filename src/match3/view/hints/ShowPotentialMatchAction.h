// The hint: it outlines a move, flashes its chips and nudges the one to swipe. It writes only the hint
// channels of the views, and however it ends, it puts them back. One object serves hint after hint.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/data/Fields.h"
#include "match3/game/BoardAction.h"
#include "match3/model/board/TilesSlotsProvider.h"
#include "match3/model/level/LevelDefinition.h"
#include "match3/model/matching/CompoundSlotsSet.h"
#include "match3/model/matching/PowerupActivations.h"
#include "match3/model/matching/PowerupCombines.h"

namespace rivetta {
class GameObject;
}  // namespace rivetta

namespace rivetta::NXMatch3 {

class Chip;
class TransformBehaviour;

class ShowPotentialMatchAction final : public BoardAction {
 public:
  struct Settings {
    // How long the player, and the board, must have been idle.
    struct ShowPotentialMatchTimes {
      float idleTimeBeforeShowMatch = 0;
      float boardIdleTimeBeforeShowMatch = 0;
    };

    struct ShowSettingsModifier {
      ShowPotentialMatchSetting setting = ShowPotentialMatchSetting::ShowFast;
      float idleTimeBeforeShowMatch = 0;
      float boardIdleTimeBeforeShowMatch = 0;
      float idleTimeBeforePowerupCombine = 0;
      float boardIdleTimeBeforePowerupCombine = 0;
      bool useMaxTime = false;  // the waits grow to their maxima as moves are made
      int userMovesBeforeMaxTime = 0;
      float idleTimeBeforeShowMatchMax = 0;
      float boardIdleTimeBeforeShowMatchMax = 0;
      RIVETTA_FIELDS(setting, idleTimeBeforeShowMatch, boardIdleTimeBeforeShowMatch,
                     idleTimeBeforePowerupCombine, boardIdleTimeBeforePowerupCombine, useMaxTime,
                     userMovesBeforeMaxTime, idleTimeBeforeShowMatchMax, boardIdleTimeBeforeShowMatchMax)

      ShowPotentialMatchTimes GetPotentialTimesAction(bool hasPowerupCombines, const Match3Game* game) const;
    };

    static constexpr bool hasOptionalCurves = true;

    float duration = 1;
    float scaleDownDuration = 0.5f;
    Curve scaleDownAnimation;
    float waitBetweenFlashes = 2;
    Curve scaleAnimation;
    bool useBrightness = false;
    float brightnessMax = 1;
    Curve brightnessCurve;  // must end at 0: nothing else dims the chips between flashes
    float maxScale = 1.2f;
    int maxFlashes = 10;  // one more than this is shown
    float stayBigDuration = 0.5f;
    float idleTimeBeforeShowMatch = 2;
    float boardIdleTimeBeforeShowMatch = 2;
    float idleTimeBeforePowerupCombine = 1;
    float boardIdleTimeBeforePowerupCombine = 0.5f;
    float moveDuration = 1;
    float moveDistance = 0.5f;
    Curve moveCurve;  // over seconds, up to moveDuration
    float moveDelay = 0;
    std::vector<ShowSettingsModifier> showSettingsModifiers;
    RIVETTA_FIELDS(duration, scaleDownDuration, scaleDownAnimation, waitBetweenFlashes, scaleAnimation,
                   useBrightness, brightnessMax, brightnessCurve, maxScale, maxFlashes, stayBigDuration,
                   idleTimeBeforeShowMatch, boardIdleTimeBeforeShowMatch, idleTimeBeforePowerupCombine,
                   boardIdleTimeBeforePowerupCombine, moveDuration, moveDistance, moveCurve, moveDelay,
                   showSettingsModifiers)

    const ShowSettingsModifier* GetSettingsModifier(ShowPotentialMatchSetting setting) const;
    ShowPotentialMatchTimes GetPotentialTimesAction(ShowPotentialMatchSetting setting,
                                                    bool hasPowerupCombines, const Match3Game* game) const;
  };

  // A cell and the chip that stood in it when the hint began.
  struct SlotChipPair {
    Slot* slot = nullptr;
    std::shared_ptr<Chip> chip{};
    Vec3 moveDirection{0};

    TransformBehaviour* transform() const;
    void SetShowMatchActionLocalScale(Vec3 scale) const;
    void SetShowMatchOffset(Vec3 offset) const;
    void SetBrightness(float brightness) const;
    bool isChipChangedSlot() const;
    bool isHeldInPlace() const;
  };

  // The first of the four moves that is set is shown.
  struct InitParams {
    Match3Game* game = nullptr;
    bool stayInfiniteTime = false;
    std::optional<TutorialMatch> tutorialMatch{};
    std::optional<PowerupCombine> powerupCombine{};
    std::optional<PowerupActivation> powerupActivation{};
    std::optional<CompoundSlotsSet> potentialMatch{};
    int userMoveWhenShow = 0;
    int movesCountWhenConveyorTookAction = 0;
    bool dontStopWhenInvalid = false;
  };

  static const Settings& settings();

  // Prepares a hint; an action manager then starts it.
  void Init(InitParams params);
  void OnUpdate(float stepTime) override;
  void Stop() override;
  void StopAction();

  bool isMatchStillValid() const;
  bool isMatchNoLongerValid() const { return !isMatchStillValid(); }
  void ReturnChipsToPositions();
  void Clear();

 private:
  SlotChipPair PairAt(IntVector2 position) const;
  void Outline(IntVector2 position);
  void OutlineOnce(IntVector2 position);
  void PrepareTutorialMatch(const TutorialMatch& match);
  void PreparePowerups(Slot* powerupSlot, Slot* exchangeSlot);
  void PreparePotentialMatch(const CompoundSlotsSet& match);
  // Outlines the swiped cell unless it is outlined already; the target is the caller's.
  void PrepareSwipe(IntVector2 from, IntVector2 to);
  bool hasBoardMovedOn() const;

  Routine DoAnimation();
  Routine DoFlash();
  Routine DoNudge();
  void SetFlashScale(float scale) const;
  void SetFlashBrightness(float brightness) const;

  InitParams initParams;
  std::vector<SlotChipPair> matchingSlots;  // these flash
  std::vector<SlotChipPair> swipeSlots;     // these only decide whether the move still stands
  Routine animation;
  float deltaTime = 0;
  Handle<GameObject> borderRenderer;
  Handle<GameObject> maskRenderer;  // the hint draws no mask
  ListSlotsProvider listSlotsProvider;
  std::vector<Slot*> helperList;  // the cells of a powerup move
};

}  // namespace rivetta::NXMatch3
