// Everything a level asks of the screen it is played on.
//
// Only the stage's state and the two endings decide anything. The rest is show, and does nothing
// here, so a level plays by the same rules with no window at all. The screen outlives its levels.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/Signal.h"

namespace rivetta {
class GameObject;
class InputHandler;
class RectTransform;
}  // namespace rivetta

namespace rivetta::NXMatch3 {

class GoalBase;
class HammerBooster;
class PowerupPlacementHandler;
struct GameCompleteParams;
struct StageState;

class LevelScreen {
 public:
  virtual ~LevelScreen() = default;

  virtual const std::shared_ptr<StageState>& stageState() const = 0;
  virtual void Match3GameCallback_OnGameWon(const GameCompleteParams& params) = 0;
  virtual void Match3GameCallback_OnGameOutOfMoves(const GameCompleteParams& params) = 0;

  // The rectangle that boards are fitted into. Without one a cell is one world unit.
  virtual RectTransform* gamePlayAreaContainer() { return nullptr; }
  // The pointers over the play area.
  virtual InputHandler* inputHandler() { return nullptr; }
  virtual Vec3 WorldToScreenLocal(Vec3 world) { return world; }

  // Where collected pieces fly to.
  virtual GameObject* goalsPanel() { return nullptr; }
  virtual GameObject* GoalWidget(const GoalBase* /*goal*/) { return nullptr; }
  virtual GameObject* movesCountLabel() { return nullptr; }
  virtual GameObject* coinsTransform() { return nullptr; }

  // The goals panel.
  virtual void UpdateCollectedCount(const GoalBase& /*goal*/) {}
  virtual void UpdateMovesCount() {}
  virtual void UpdateScore() {}
  virtual void ShowCoins() {}
  virtual void SetCoinsCount(std::int64_t /*count*/) {}

  // The powerups panel, and what its buttons open.
  virtual void RefreshPowerups() {}
  virtual void ReinitPowerups() {}
  virtual void ShowArrowsOnAvailablePowerups() {}
  virtual PowerupPlacementHandler* powerupPlacement() { return nullptr; }
  virtual void ShowBuyPowerupDialog(HammerBooster& /*powerup*/, std::function<void(bool)> onComplete) {
    onComplete(false);
  }

  // Banners.
  virtual void ShowMovesBanner(const std::string& /*text*/) {}
  virtual Routine DoShowShuffleBanner() { co_return; }
  virtual Routine DoHideShuffleBanner() { co_return; }
  virtual void ShowWellDone(Action onComplete) { onComplete(); }
  virtual void ShowConfetti() {}
  virtual void ShowTapToContinue(Action /*onTapped*/) {}
  virtual void HideTapToContinue() {}
  virtual void ShowRankedBoosters(int /*giftBoosterLevel*/) {}
  // How long the start boosters wait for that banner, in seconds.
  virtual float rankedBoosterDelay() const { return 0; }

  // The tutorial. The hand repeats its gesture until hidden: a tap when `isTap`, else a swipe
  // between two points of the screen's local space.
  virtual void SetTutorialMaskActive(bool /*active*/) {}
  virtual void ShowTutorialHand(Vec3 /*start*/, Vec3 /*end*/, bool /*isTap*/) {}
  virtual void HideTutorialHand() {}
};

}  // namespace rivetta::NXMatch3
