// A start layer with nothing to do but play: whenever it is on top, it starts the current stage.
#pragma once

#include "engine/scene/Component.h"
#include "match3/game/Match3GameListener.h"
#include "match3/model/level/Match3StagesDB.h"

namespace rivetta {

class StageLoop : public Component, public NXMatch3::Match3GameListener {
 public:
  void OnGameStarted(const NXMatch3::GameStartedParams&) override {}
  void OnGameComplete(const NXMatch3::GameCompleteParams& result) override;

 private:
  void Update() override;

  NXMatch3::Match3StagesDB::Stage* stage = nullptr;
};

void LayOutStageLoop(GameObject& layer);

}  // namespace rivetta
