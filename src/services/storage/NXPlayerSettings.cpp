/*
 * Loads the player record through `ProtoIO`, brings it up to date in memory and writes it whole
 * after a change. `ReloadModel` is the one way in: it runs at `Init`, at a file change and twice
 * in a reset, and its steps depend on their order. The wallet works on the same `model` and saves
 * through `Save`, so assigning a new record in place keeps both together.
 */
#include "services/storage/NXPlayerSettings.h"

#include <algorithm>
#include <array>
#include <limits>
#include <span>
#include <utility>

#include "app/config/ConfigBase.h"
#include "engine/core/Log.h"
#include "messages/backend/ProtoModelExtensions.h"
#include "services/storage/FileIOChanges.h"
#include "services/storage/ProtoIO.h"

namespace rivetta {
namespace {

using ProtoModels::PlayerModel;

constexpr int lastVersionWithoutAmbientVolume = 7;
constexpr int rubiesPerStar = 100;
constexpr int highestInt = std::numeric_limits<int>::max();

// What each game is worth until the player has played `end` of them.
struct ExperienceTier {
  int end;
  int points;
};
// Ends must rise, since each is the next tier's begin and `std::clamp` needs begin <= end. The
// last is open, so no game goes uncounted.
constexpr std::array<ExperienceTier, 6> winTiers{
    {{5, 10}, {15, 15}, {25, 20}, {50, 25}, {150, 30}, {highestInt, 35}}};
constexpr std::array<ExperienceTier, 5> lossTiers{{{15, 1}, {25, 2}, {50, 3}, {150, 4}, {highestInt, 5}}};

// Each tier counts only the games between its begin and end. 20 wins give 5 * 10 + 10 * 15 + 5 *
// 20 = 300; later tiers clamp to their own begin and add 0.
int64_t ExperienceFor(int games, std::span<const ExperienceTier> tiers) {
  int64_t total = 0;
  int begin = 0;
  for (const auto& [end, points] : tiers) {
    total += int64_t{std::clamp(games, begin, end) - begin} * points;
    begin = end;
  }
  return total;
}

void LogExperience(int64_t experience) { log::Info("GIVING EXPERINENCE {}", experience); }

PlayerModel NewPlayerModel() {
  const ConfigBase& config = ConfigBase::instance();
  PlayerModel model;
  model.creationTime = DateTime::UtcNow().ticks;
  model.lastTimeMoodBoost = DateTime::Now().ticks;
  model.mood = 0.5f;
  model.version = config.initialPlayerVersion;
  model.musicVolume = model.sfxVolume = model.ambientVolume = static_cast<float>(config.initialVolumeLevel);
  return model;
}

// The record that a first start writes at once. It holds the starting balances, which the owner then gives
// again through its wallet, so that a start cut short after this write cannot leave a save without them.
PlayerModel FirstPlayerModel() {
  PlayerModel model = NewPlayerModel();
  // Has no save callback: this record is still local, and `ReloadModel` writes it once it is
  // complete.
  WalletManager seeding{model, {}};
  seeding.SetCurrency(CurrencyType::coins, ConfigBase::instance().initialCoins);
  seeding.SetCurrency(CurrencyType::diamonds, ConfigBase::instance().initialStars);
  return model;
}

}  // namespace

void NXPlayerSettings::Init() {
  ReloadModel();
  if (!isSavingSuspended) FileIOChanges::instance().OnChange({*this, &NXPlayerSettings::ReloadModel});
}

void NXPlayerSettings::ReloadModel() {
  std::optional<PlayerModel> saved = ProtoIO::LoadFromFileLocal<PlayerModel>(fileName);
  const bool isNew = !saved;
  model = isNew ? FirstPlayerModel() : std::move(*saved);
  if (isNew) ProtoIO::SaveToFile(fileName, model);
  UpgradeOldVersion();
  if (isNew) GiveStartingBalances();
  // Comes after the starting balances, so that a new player's stars are exchanged too.
  ConvertStarsToRubies();
  // Experience stays in memory until the next save; a load before that works it out again from the
  // same counts.
  CheckShouldGiveExperience(false);
}

bool NXPlayerSettings::Save() { return !isSavingSuspended && ProtoIO::SaveToFileCS(fileName, model); }

// The first reload finds the record just saved, so it is not new and gets no balances there; they
// are given here. The second reload then exchanges the starting stars where rubies are in use.
void NXPlayerSettings::ResetEverything() {
  model = NewPlayerModel();
  Save();
  ReloadModel();
  GiveStartingBalances();
  ReloadModel();
}

// Falls back to this record when the snapshot has no such file, no data in it, or data that does
// not parse. A record from the snapshot is taken as it stands, neither upgraded nor exchanged.
std::unique_ptr<NXPlayerSettings> NXPlayerSettings::CreateFromData(
    const ProtoModels::CloudSyncData* fileSystemData) const {
  const auto* file = ProtoModels::ProtoModelExtensions::GetFile(fileSystemData, fileName);
  auto detached = std::make_unique<NXPlayerSettings>();
  detached->isSavingSuspended = true;
  detached->model =
      file && file->data ? ProtoIO::LoadFromBase64String<PlayerModel>(*file->data).value_or(model) : model;
  return detached;
}

void NXPlayerSettings::SetIsMusicOff(bool isOff) {
  model.musicOff = isOff;
  Save();
  ConfigBase::instance().SetAudioMixerValues(*this);
}

void NXPlayerSettings::SetIsSoundFXOff(bool isOff) {
  model.sfxOff = isOff;
  Save();
  ConfigBase::instance().SetAudioMixerValues(*this);
}

bool NXPlayerSettings::canCloudSync() const {
  return model.canCloudSync || ConfigBase::instance().isFakePlayerIdOn();
}

void NXPlayerSettings::SetCanCloudSync(bool isAllowed) {
  model.canCloudSync = isAllowed;
  Save();
}

std::string NXPlayerSettings::GetName() const {
  return model.name && !model.name->empty() ? *model.name : "You";
}

void NXPlayerSettings::SetName(std::string name) {
  model.name = std::move(name);
  Save();
}

void NXPlayerSettings::SetEnergy(float energy, DateTime lastTimeTookEnergy) {
  model.energy = energy;
  model.lastTimeTookEnergy = lastTimeTookEnergy.ticks;
  Save();
}

// Adds an empty record when there is none but does not save; the caller saves after its change.
PlayerModel::GivenGiftsData& NXPlayerSettings::givenGifts() {
  return model.givenGiftsData ? *model.givenGiftsData : model.givenGiftsData.emplace();
}

void NXPlayerSettings::IncreaseSessionCoins(int coinsAmount) {
  if (model.usageDataList.empty()) return;
  model.usageDataList.back().coinsUsed += coinsAmount;
  Save();
}

// The purchase stays in `model` even when this gives false, so `IsPurchaseConsumed` already finds
// it and adding it again would list it twice.
bool NXPlayerSettings::AddPurchase(ProtoModels::InAppPurchaseDAO inAppPurchase) {
  model.purchases.push_back(std::move(inAppPurchase));
  return Save();
}

bool NXPlayerSettings::IsPurchaseConsumed(std::string_view token) const {
  return !token.empty() && std::ranges::any_of(model.purchases, [token](const auto& purchase) {
    return purchase.receipt == token;
  });
}

// One loss is already worth a point, so experience once given is not zero and is not given again.
bool NXPlayerSettings::shouldGiveExperience() const {
  return model.rankExperienceLong == 0 && model.rankLevelDouble == 0 && MultiplayerGamesPlayed() > 0;
}

int64_t NXPlayerSettings::GetExperienceToGive(int multiplayerWins, int multiplayerLoses) {
  const int64_t experience =
      ExperienceFor(multiplayerWins, winTiers) + ExperienceFor(multiplayerLoses, lossTiers);
  LogExperience(experience);
  return experience;
}

void NXPlayerSettings::CheckShouldGiveExperience(bool save) {
  if (!shouldGiveExperience()) return;
  model.rankExperienceLong = GetExperienceToGive(model.multiplayerWins, model.multiplayerLoses);
  LogExperience(model.rankExperienceLong);
  if (save) Save();
}

// Version 7 is still upgraded, 8 is not. `initialPlayerVersion` must be above 7, or every load
// would overwrite the player's ambient volume.
void NXPlayerSettings::UpgradeOldVersion() {
  if (model.version > lastVersionWithoutAmbientVolume) return;
  model.version = ConfigBase::instance().initialPlayerVersion;
  model.ambientVolume = model.sfxVolume;
  ProtoIO::SaveToFile(fileName, model);
}

void NXPlayerSettings::GiveStartingBalances() {
  walletManager.SetCurrency(CurrencyType::coins, ConfigBase::instance().initialCoins);
  walletManager.SetCurrency(CurrencyType::diamonds, ConfigBase::instance().initialStars);
}

void NXPlayerSettings::ConvertStarsToRubies() {
  if (ConfigBase::instance().carPartsCurrencyType() != CurrencyType::ruby) return;
  const int64_t stars = walletManager.CurrencyCount(CurrencyType::diamonds);
  if (stars < 1) return;
  // Not through the wallet: both halves of the exchange must reach the disk in one save.
  model.diamonds = 0;
  // 3 stars become 300 rubies. The product is capped as 64 bits before the cast, which matters
  // from 21,474,837 stars on.
  walletManager.AddCurrency(CurrencyType::ruby,
                            static_cast<int>(std::min<int64_t>(stars * rubiesPerStar, highestInt)));
}

}  // namespace rivetta
