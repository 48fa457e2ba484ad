// The owner of the player save, "player.bytes", and of the wallet over it. It loads the record on first use,
// starting a new one when there is none, and writes all of it after every change. A save that is there but
// cannot be read is left as it is: the new record then lives in memory only, and `Save` answers false. A
// cloud save can replace the record in any frame, so keep no pointer into it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/singletons/Singleton.h"
#include "engine/platform/DateTime.h"
#include "messages/save/PlayerModel.h"
#include "meta/wallet/WalletManager.h"

namespace rivetta {

namespace ProtoModels {
struct CloudSyncData;
}

class NXPlayerSettings : public SingletonInit<NXPlayerSettings> {
 public:
  static constexpr std::string_view fileName = "player.bytes";

  NXPlayerSettings() = default;
  NXPlayerSettings(const NXPlayerSettings&) = delete;
  NXPlayerSettings& operator=(const NXPlayerSettings&) = delete;

  ProtoModels::PlayerModel model;
  WalletManager walletManager{model, [this] { Save(); }};
  bool isSavingSuspended = false;

  void Init() override;
  void ReloadModel();
  // False when it was not written; the next save takes the change along.
  bool Save();
  void ResetEverything();

  // The save in a server's snapshot, or else a copy of this one. The result never touches a file.
  std::unique_ptr<NXPlayerSettings> CreateFromData(const ProtoModels::CloudSyncData* fileSystemData) const;

  // Every setter saves.

  bool isMusicOff() const { return model.musicOff; }
  bool isSoundFXOff() const { return model.sfxOff; }
  void SetIsMusicOff(bool isOff);
  void SetIsSoundFXOff(bool isOff);

  bool canCloudSync() const;
  void SetCanCloudSync(bool isAllowed);

  std::string GetName() const;
  void SetName(std::string name);

  void SetEnergy(float energy, DateTime lastTimeTookEnergy);

  ProtoModels::PlayerModel::GivenGiftsData& givenGifts();
  std::vector<ProtoModels::PlayerModel::UsageData>& usageDataList() { return model.usageDataList; }
  void IncreaseSessionCoins(int coinsAmount);

  const std::vector<ProtoModels::InAppPurchaseDAO>& GetPurchases() const { return model.purchases; }
  // Answers as `Save` does.
  bool AddPurchase(ProtoModels::InAppPurchaseDAO inAppPurchase);
  bool IsPurchaseConsumed(std::string_view token) const;

  // A save from before there were ranks is given experience for the multiplayer games that it holds.

  int64_t MultiplayerGamesPlayed() const { return int64_t{model.multiplayerWins} + model.multiplayerLoses; }
  bool shouldGiveExperience() const;
  static int64_t GetExperienceToGive(int multiplayerWins, int multiplayerLoses);
  void CheckShouldGiveExperience(bool save);

 private:
  void UpgradeOldVersion();
  void GiveStartingBalances();
  void ConvertStarsToRubies();
};

}  // namespace rivetta
