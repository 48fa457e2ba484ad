// The rewards that are not bought: a gift every few stages, a gift a day, and boosters for a run of stages
// won at the first try. The asset defines them; how far the player has come is in the player save.
#pragma once

#include <vector>

#include "app/singletons/AssetSingleton.h"
#include "engine/data/Fields.h"
#include "match3/model/level/BoosterConfig.h"
#include "meta/gifts/Gift.h"

namespace rivetta {

class GiftsDefinitionDB : public AssetSingleton<GiftsDefinitionDB> {
 public:
  struct GiftDefinition {
    struct StagesPassedDescriptor {
      int currentStagesPassed = 0;
      int stagesNeededToPass = 0;
    };

    int stagesPassedToGive = 0;  // after the previous gift
    GiftsDefinition gifts;
    RIVETTA_FIELDS(stagesPassedToGive, gifts)

    int previousStagePassedToGive = 0;
    int totalStagesPassedToGive = 0;
    const GiftsDefinitionDB* db = nullptr;

    void Init(const GiftsDefinitionDB& owner, const GiftDefinition* previousGift);
    float progress() const;
    bool isAvailableToCollect() const { return progress() >= 1; }
    StagesPassedDescriptor stagesPassedDescriptor() const;
    // Only records that it has been handed out.
    void ClaimGifts() const { GiftsDefinitionDB::ClaimGift(totalStagesPassedToGive); }
    // Records it and grants what it holds, in one exchange. False when that could not be saved, and the
    // player has been told: then nothing is given.
    bool Give() const;
  };

  struct CombinedGifts {
    int bombCount = 0;
    int discoCount = 0;
    int rocketCount = 0;
    int hammerCount = 0;
    int powerHammerCount = 0;
    int coinsCount = 0;

    bool operator==(const CombinedGifts&) const = default;
  };

  struct DailyGifts {
    struct DailyGift {
      GiftsDefinition gifts;
      RIVETTA_FIELDS(gifts)

      int index = 0;
    };

    int hoursTillDailyCoinsAvailable = 18;
    std::vector<DailyGift> gifts;
    RIVETTA_FIELDS(hoursTillDailyCoinsAvailable, gifts)

    void Init();
    int currentGiftIndex() const;
    void SetCurrentGiftIndex(int index);
    // The last one repeats. Null only when there are none.
    const DailyGift* currentDailyGift() const;
    bool IsSelected(int index) const;
    void OnClaimedDailyCoins();
    // Grants the current gift and moves on to the next, in one exchange. False when there is none, or when
    // that could not be saved.
    bool Give();
  };

  struct BuildupBooster {
    struct BoosterGift {
      int totalGamesWonInARow = 0;
      std::vector<NXMatch3::BoosterConfig> boosterConfig;
      RIVETTA_FIELDS(totalGamesWonInARow, boosterConfig)

      int level = 0;  // its place in the list, from 1
    };

    bool isEnabled = false;
    int minStageBeforeEnabled = 0;
    std::vector<BoosterGift> boosters;  // by rising streak
    RIVETTA_FIELDS(isEnabled, minStageBeforeEnabled, boosters)

    // What the player's streak has earned, or null.
    const BoosterGift* GetBoosterGift() const;
    int currentBoosterLevel() const;
    const BoosterGift* GetBoosterGiftForLevel(int level) const;
  };

  std::vector<GiftDefinition> gifts;
  DailyGifts dailyGifts;
  BuildupBooster buildupBooster;
  RIVETTA_FIELDS(gifts, dailyGifts, buildupBooster)

  // Refilled by each `GiftsTillStage`.
  mutable std::vector<const GiftDefinition*> giftsToStage;

  void UpdateData() override;

  static int lastStageWhenGivenGift();
  static void SetLastStageWhenGivenGift(int stage);
  static void ClaimGift(int stagePassedToGive);
  // The first that has not been claimed, or null.
  const GiftDefinition* currentGift() const;

  // Good until the next call.
  const std::vector<const GiftDefinition*>& GiftsTillStage(int stageIndex) const;
  static CombinedGifts GetCombinedGifts(const std::vector<const GiftDefinition*>& definitions);
  CombinedGifts GetCombinedGiftsTillStage(int stageIndex) const {
    return GetCombinedGifts(GiftsTillStage(stageIndex));
  }
};

}  // namespace rivetta
