// What a screen asks for when it starts a stage. Shared by the level screen and all its boards.
#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "match3/model/level/BoosterConfig.h"
#include "match3/model/level/LevelDefinition.h"
#include "match3/model/level/Match3StagesDB.h"
#include "rooms/talk/TalkLine.h"

namespace rivetta {
class Sprite;
}

namespace rivetta::NXMatch3 {

class Match3GameListener;

struct Match3GameParams {
  // The pace of automatic runs: every flight and fall is over within one step.
  static constexpr float fastTimeScale = 10000;
  static constexpr int fastIterations = 1000;

  int BoughtBoosterCount(BoosterType type) const {
    return static_cast<int>(std::ranges::count(boughtBoosters, type, &BoosterConfig::boosterType));
  }

  // Played when `levelsList` is empty.
  std::optional<LevelDefinition> level{};
  // One board each, played in order.
  std::vector<LevelDefinition> levelsList{};
  std::vector<BoosterConfig> activeBoosters{};
  std::vector<BoosterConfig> boughtBoosters{};
  std::vector<TalkLine> toSay{};
  Match3GameListener* listener = nullptr;
  Match3StagesDB::Stage* stage = nullptr;

  // Simulation steps per frame; at least one is run.
  int iterations = 1;
  float timeScale = 1;
  // The automatic player makes the moves, and is granted more whenever it runs out.
  bool isAIPlayer = false;
  bool isAIDebug = false;
  // No piece views and no sounds.
  bool isHudDissabled = false;
  int levelIndex = 0;
  bool disableParticles = false;
  // Above 0, the start boosters wait for the ranked-boosters banner of that level.
  int giftBoosterLevel = 0;
  bool setRandomSeed = false;
  int randomSeed = 0;
  bool disableBackground = false;
  std::shared_ptr<const Sprite> backgroundSprite{};
  // Set by the screen that charges a life for the start. Leaving after a move does not give it back.
  bool isLifeSpent = false;
  // Set when the start could not be saved: it took nothing, so neither a win nor leaving gives anything of
  // it back.
  bool isStartUnsaved = false;
};

}  // namespace rivetta::NXMatch3
