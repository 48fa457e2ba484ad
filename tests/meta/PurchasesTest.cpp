#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <thread>

#include "engine/data/Json.h"
#include "meta/inventory/PlayerInventory.h"
#include "meta/shop/ShopMarkers.h"  // marks for the buying parts of the layouts, with nothing to test
#include "meta/store/InAppBackend.h"
#include "services/storage/FileIOChanges.h"
#include "services/storage/NXFileIO.h"
#include "services/storage/NXFileIOPrefs.h"
#include "services/storage/NXPlayerSettings.h"
#include "services/storage/StoreTransaction.h"
#include "support/HeadlessGame.h"

namespace rivetta {

namespace {

using testing::ElementsAre;
using namespace std::chrono_literals;

GameSetup StoreSetup(std::string_view outcome = "Success", std::string_view provider = "GooglePlayServices") {
  return {.overlays = {{"Config", fmt::format(R"({{"inAppProvider": "{}"}})", provider)}},
          .settings = fmt::format(R"({{"simulatedStore": {{"outcome": "{}"}}}})", outcome)};
}

// Until the store is set up and has delivered what it holds.
InAppBackend& ConnectToStore(HeadlessGame& game) {
  InAppBackend& backend = *InAppBackend::instance();
  game.Step(4);
  return backend;
}

// Coins, rockets and receipts. A starter kit holds 2000 coins and 5 rockets.
std::vector<int64_t> Holdings() {
  NXPlayerSettings& player = NXPlayerSettings::instance();
  return {player.walletManager.CurrencyCount(CurrencyType::coins),
          PlayerInventory::instance().OwnedCount(NXMatch3::BoosterType::VerticalRocketBooster),
          std::ssize(player.GetPurchases())};
}

struct PurchaseResults : Tracked, InAppBackend::Listener {
  void OnPurchase(const InAppBackend::PurchaseEventArguments& result) override {
    heard.push_back(result.isSuccess);
  }

  std::vector<bool> heard;
};

TEST(Purchases, AreHeldExactlyOnceWhicheverWriteFails) {
  for (const bool doesGameDie : {true, false}) {
    for (int step = 0;; ++step) {
      SCOPED_TRACE(
          fmt::format("operation {} fails, and the game {}", step, doesGameDie ? "dies" : "goes on"));
      HeadlessGame game(StoreSetup());
      ASSERT_THAT(Holdings(), ElementsAre(100, 0, 0));
      ConnectToStore(game).PurchaseItem("starter_kit");
      doesGameDie ? game.disk->FailFrom(step) : game.disk->FailOnly(step);
      game.Step(2);
      const bool hasFailed = game.disk->hasFailed();
      if (!doesGameDie) NXPlayerSettings::instance().Save();
      game.Stop();
      game.disk->Heal();

      game.Start();
      ConnectToStore(game);
      ASSERT_THAT(Holdings(), ElementsAre(2100, 5, 1));
      ASSERT_EQ(game.log.Count("purchaseConsumeSuccess"), 1);
      if (!hasFailed) break;
    }
  }
}

TEST(Purchases, ARepeatedTokenGrantsNothingButAnAnswerWithoutOneAlwaysDoes) {
  HeadlessGame game;
  PurchaseResults results;
  ConnectToStore(game).AddListener(results);
  NXInAppPurchase& store = NXInAppPurchase::instance();
  for (int i = 0; i < 2; ++i)
    store.purchaseCompleteJSON(R"({"sku": "starter_kit", "purchaseToken": "tok-8841"})");
  store.purchaseConsumeSuccess("tok-8841");
  store.purchaseConsumeFailed("tok-8841");
  EXPECT_THAT(Holdings(), ElementsAre(2100, 5, 1));
  EXPECT_EQ(game.log.Count("PURCHASE ALREADY CONSUMED"), 1);
  EXPECT_EQ(game.log.Count("CONSUME PURCHASE ***"), 2);
  EXPECT_EQ(game.log.Count("tok-8841"), 0) << "a token is as good as a receipt";

  for (int i = 0; i < 2; ++i) store.purchaseComplete("starter_kit");
  store.purchaseComplete("Starter_Kit");
  store.purchaseCompleteJSON("");
  store.purchaseCompleteJSON("{broken");
  EXPECT_THAT(Holdings(), ElementsAre(6100, 15, 3));
  EXPECT_THAT(results.heard, ElementsAre(true, false, true, true, false));
}

TEST(Purchases, EveryRefusalReachesTheListenersAndGrantsNothing) {
  for (const char* outcome : {"Cancelled", "Failed", "AlreadyOwned", "UnknownError"}) {
    HeadlessGame game(StoreSetup(outcome));
    PurchaseResults results;
    InAppBackend& backend = ConnectToStore(game);
    backend.AddListener(results);
    backend.AddListener(results);
    backend.PurchaseItem("starter_kit");
    game.Step(2);
    EXPECT_THAT(results.heard, ElementsAre(false)) << outcome;
    EXPECT_THAT(Holdings(), ElementsAre(100, 0, 0)) << outcome;
  }
}

// The store keeps a few purchases in its file: one larger than any file that the game saves holds none of
// them past its start, and no more of it is read.
TEST(Purchases, TheSimulatedStoreDoesNotReadAFileOfPurchasesLargerThanAnySave) {
  HeadlessGame game(StoreSetup());
  game.Stop();
  const std::filesystem::path pending = game.dataFolder / "simulatedStore.json";
  game.disk->Write(pending, "[");
  std::filesystem::resize_file(pending, 64 << 20);
  game.Start();
  const std::uint64_t bytesRead = BytesReadSoFar();
  ConnectToStore(game).PurchaseItem("starter_kit");
  game.Step(2);
  // No more than the store could have written, where the purchases that it wrote would be.
  EXPECT_LT(BytesReadSoFar() - bytesRead, NXFileIO::largestFile + 65536);
  EXPECT_THAT(Holdings(), ElementsAre(2100, 5, 1));
}

// The purchases that the store still keeps.
std::size_t Kept(HeadlessGame& game) {
  const std::optional<std::string> text = ContentsOf(game.dataFolder / "simulatedStore.json");
  const std::optional<Json> json = text ? Json::TryParse(*text) : std::nullopt;
  return json && json->array() ? json->array()->size() : 0;
}

// Paid for, whether the store answered at once or a query at the next start tells of it, the purchase is
// granted once, wherever the game dies in the frames that deliver it, on a disk that fails from then on or
// after one write that failed: a store keeps it until the game has it.
TEST(Purchases, TheSimulatedStoreKeepsAPurchaseUntilTheGameHasGrantedItWhereverTheGameDies) {
  for (const char* provider : {"GooglePlayServices", "AmazonInApp"}) {
    for (const char* outcome : {"Success", "NoAnswer"}) {
      for (const bool isLasting : {true, false}) {
        const bool isAnswered = std::string_view(outcome) == "Success";
        for (int step = 0;; ++step) {
          SCOPED_TRACE(fmt::format("{}, {}: {} operation {}", provider, outcome,
                                   isLasting ? "the game dies at" : "the game dies after a failure at",
                                   step));
          HeadlessGame game(StoreSetup(outcome, provider));
          InAppBackend& backend = ConnectToStore(game);
          backend.PurchaseItem("starter_kit");
          if (!isAnswered) {
            game.Step(2);
            game.Restart();
            InAppBackend::instance();
          }
          isLasting ? game.disk->FailFrom(step) : game.disk->FailOnly(step);
          game.Step(4);
          const bool hasFailed = game.disk->hasFailed();
          if (!isLasting) game.disk->FailFrom(0);
          game.Stop();
          game.disk->Heal();

          game.Start();
          ConnectToStore(game);
          game.Step(2);
          const bool isGrantedOnce = Holdings() == std::vector<int64_t>{2100, 5, 1} && Kept(game) == 0;
          EXPECT_TRUE(isGrantedOnce) << testing::PrintToString(Holdings()) << ", " << Kept(game) << " kept";
          if (!hasFailed || !isGrantedOnce) break;
        }
      }
    }
  }
}

// Each file is put there before the game starts. What cannot be read is kept aside, with a warning, and
// never written over; what can still be read is delivered.
TEST(Purchases, TheSimulatedStoreKeepsAsideAFileOfPurchasesThatItCannotReadAndDeliversWhatItCan) {
  using Path = std::filesystem::path;
  const std::string purchase = R"({"sku":"starter_kit","purchaseToken":"tok-1"})";
  struct Case {
    std::string name;
    std::function<void(FaultyFileSystem&, const Path&)> make;
    std::string warning;
    std::vector<int64_t> holdings;
  };
  const Case cases[] = {
      {"a byte appended",
       [&](FaultyFileSystem& disk, const Path& file) { disk.Write(file, "[" + purchase + "]x"); },
       "simulatedStore.json is not JSON",
       {2100, 5, 1}},
      {"no list",
       [&](FaultyFileSystem& disk, const Path& file) { disk.Write(file, R"({"0": )" + purchase + "}"); },
       "simulatedStore.json holds something else than a list of purchases",
       {2100, 5, 1}},
      {"something else in the list",
       [&](FaultyFileSystem& disk, const Path& file) { disk.Write(file, "[7, " + purchase + "]"); },
       "simulatedStore.json holds something else than a list of purchases",
       {2100, 5, 1}},
      {"braces without end",
       [&](FaultyFileSystem& disk, const Path& file) {
         std::string braces(NXFileIO::largestFile - 1, '{');
         disk.Write(file, braces.append("}"));
       },
       "simulatedStore.json is not JSON",
       {100, 0, 0}},
      {"larger than any save",
       [&](FaultyFileSystem& disk, const Path& file) {
         disk.Write(file, "[" + purchase);
         std::filesystem::resize_file(file, NXFileIO::largestFile + 1);
       },
       "simulatedStore.json holds more than",
       {2100, 5, 1}},
      {"a link to a file elsewhere",
       [&](FaultyFileSystem& disk, const Path& file) {
         const Path elsewhere = file.parent_path().parent_path() / "purchases.json";
         disk.Write(elsewhere, "[" + purchase + "]");
         std::filesystem::create_symlink(elsewhere, file);
       },
       "simulatedStore.json is a link to",
       {100, 0, 0}},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    HeadlessGame game(StoreSetup("Success", "AmazonInApp"));
    game.Stop();
    const Path file = game.dataFolder / "simulatedStore.json";
    row.make(*game.disk, file);
    const std::optional<std::string> damage = ContentsOf(file);
    game.Start();
    ConnectToStore(game);
    game.Step(2);
    EXPECT_THAT(Holdings(), ElementsAre(row.holdings[0], row.holdings[1], row.holdings[2]));
    EXPECT_EQ(
        std::ranges::count_if(game.log.warnings,
                              [&](const std::string& line) { return line.find(row.warning) != line.npos; }),
        1);

    ConnectToStore(game).PurchaseItem("starter_kit");
    game.Step(2);
    EXPECT_EQ(Holdings()[2], row.holdings[2] + 1);
    std::vector<Path> kept;
    for (const auto& entry : std::filesystem::directory_iterator(game.dataFolder)) {
      if (entry.path().filename().string().starts_with("simulatedStore.json.damaged-")) kept.push_back(entry);
    }
    EXPECT_EQ(kept.size(), 1u);
    if (kept.size() != 1) continue;
    EXPECT_EQ(ContentsOf(kept[0]), damage) << "kept as it was";
    EXPECT_EQ(std::filesystem::is_symlink(kept[0]), row.name.starts_with("a link"));
  }
}

// The file swapped for a link to another file of purchases just after the store looked at it, at any of its
// looks, delivers what the store kept and never what the link leads to.
TEST(Purchases, TheSimulatedStoreReadsTheFileThatItOpenedWhateverIsSwappedIn) {
  using Path = std::filesystem::path;
  for (int swapAt = 0;; ++swapAt) {
    SCOPED_TRACE(swapAt);
    HeadlessGame game(StoreSetup());
    game.Stop();
    const Path file = game.dataFolder / "simulatedStore.json";
    const Path elsewhere = game.dataFolder.parent_path() / "purchases.json";
    game.disk->Write(file, R"([{"sku":"starter_kit","purchaseToken":"tok-1"}])");
    game.disk->Write(elsewhere, R"([{"sku":"starter_kit","purchaseToken":"far-1"},)"
                                R"({"sku":"starter_kit","purchaseToken":"far-2"}])");
    game.Start();
    int looks = 0;
    game.disk->afterLooking = [&](const Path& path) {
      if (path != file || looks++ != swapAt) return;
      std::filesystem::rename(file, game.dataFolder / "kept.json");
      std::filesystem::create_symlink(elsewhere, file);
    };
    ConnectToStore(game);
    game.Step(2);
    game.disk->afterLooking = {};
    EXPECT_NE(Holdings()[2], 2) << "the purchases elsewhere were delivered";
    if (looks <= swapAt) break;
  }
}

// With the store's answer, which the next frame hears.
void StepUntilTakenFromTheStore(HeadlessGame& game) {
  for (const auto deadline = std::chrono::steady_clock::now() + 10s;
       Kept(game) > 0 && std::chrono::steady_clock::now() < deadline;) {
    std::this_thread::sleep_for(1ms);
    game.Step();
  }
  game.Step();
}

// The disk stalls under the writer as the purchase arrives: the frames go on, the goods are the player's at
// once, and neither a restore nor a second delivery grants them again. Once a frame the store's answer waits
// for the grant to be on the disk, and is given only then: a game that dies before is delivered it again.
TEST(Purchases, AreTakenFromTheStoreOnlyOnceTheirGrantIsOnTheDiskWithoutTheGameWaitingForIt) {
  for (const char* provider : {"GooglePlayServices", "AmazonInApp"}) {
    for (const bool doesGameDie : {false, true}) {
      SCOPED_TRACE(fmt::format("{}{}", provider, doesGameDie ? ", killed while the disk stalls" : ""));
      GameSetup setup = StoreSetup("Success", provider);
      setup.writesBehind = true;
      HeadlessGame game(setup);
      ConnectToStore(game);
      ASSERT_TRUE(NXFileIOPrefs::instance().WaitForTheWriter(10s));
      game.disk->HoldOtherThreads();
      InAppBackend::instance()->PurchaseItem("starter_kit");
      game.Step(2);
      NXInAppPurchase::instance().restorePurchases();
      game.Step(2);
      const std::optional<Json> kept =
          Json::TryParse(ContentsOf(game.dataFolder / "simulatedStore.json").value());
      ASSERT_TRUE(kept && kept->array() && kept->array()->size() == 1);
      NXInAppPurchase::instance().purchaseCompleteJSON(kept->array()->front().Dump());
      EXPECT_THAT(Holdings(), ElementsAre(2100, 5, 1));
      EXPECT_FALSE(NXFileIOPrefs::instance().isOnTheDisk(NXPlayerSettings::fileName));
      EXPECT_EQ(Kept(game), 1u) << "taken from the store before its grant is on the disk";

      if (doesGameDie) game.disk->FailFrom(0);
      game.disk->LetThrough();
      if (!doesGameDie) StepUntilTakenFromTheStore(game);
      EXPECT_EQ(Kept(game), doesGameDie ? 1u : 0u);
      game.Stop();
      game.disk->Heal();

      game.Start();
      ConnectToStore(game);
      StepUntilTakenFromTheStore(game);
      EXPECT_THAT(Holdings(), ElementsAre(2100, 5, 1));
      EXPECT_EQ(Kept(game), 0u);
      EXPECT_EQ(game.log.Count("purchaseConsumeSuccess"),
                std::string_view(provider) == "AmazonInApp" ? 0 : 1);
    }
  }
}

// The cloud's copy, taken while the purchase is not on the disk yet, holds neither its goods nor its receipt:
// the store keeps it, and the next restore gives it again, once.
TEST(Purchases, ThatACloudCopyTookBackBeforeTheyWereOnTheDiskAreGivenAgainOnce) {
  GameSetup setup = StoreSetup();
  setup.writesBehind = true;
  HeadlessGame game(setup);
  ConnectToStore(game);
  NXFileIOPrefs& store = NXFileIOPrefs::instance();
  ASSERT_TRUE(store.WaitForTheWriter(10s));
  const std::string inventory{PlayerInventory::instance().owned.OwnedItemsFilename};
  const std::optional<std::string> player = store.Read(NXPlayerSettings::fileName);
  const std::optional<std::string> owned = store.Read(inventory);
  ASSERT_TRUE(player && owned);
  game.disk->HoldOtherThreads();
  InAppBackend::instance()->PurchaseItem("starter_kit");
  game.Step(2);
  ASSERT_THAT(Holdings(), ElementsAre(2100, 5, 1));
  {
    StoreTransaction transaction;
    store.Write(NXPlayerSettings::fileName, *player);
    store.Write(inventory, *owned);
  }
  FileIOChanges::instance().ReloadModels();
  EXPECT_THAT(Holdings(), ElementsAre(100, 0, 0));
  game.disk->LetThrough();
  ASSERT_TRUE(store.WaitForTheWriter(10s));
  game.Step(2);
  EXPECT_EQ(Kept(game), 1u) << "taken from the store with nothing given for it";

  NXInAppPurchase::instance().restorePurchases();
  StepUntilTakenFromTheStore(game);
  EXPECT_THAT(Holdings(), ElementsAre(2100, 5, 1));
  EXPECT_EQ(Kept(game), 0u);
}

TEST(Purchases, TheConfigurationChoosesTheProvider) {
  for (const std::string provider : {"GooglePlayServices", "AmazonInApp"}) {
    const bool isAmazon = provider == "AmazonInApp";
    HeadlessGame game(StoreSetup("Success", provider));
    ConnectToStore(game).PurchaseItem("starter_kit");
    game.Step(2);
    NXInAppPurchase& store = NXInAppPurchase::instance();
    EXPECT_EQ(store.className(), isAmazon ? "NXInAppPurchaseAmazon" : "NXInAppPurchaseAndroid");
    EXPECT_EQ(store.GetFormatedPrice("coins_1000"), "$0.99");
    EXPECT_EQ(store.GetPriceAmountMicros("coins_1000"), isAmazon ? "" : "990000");

    game.Restart();
    ConnectToStore(game).PurchaseItem("starter_kit");
    game.Step(2);
    EXPECT_THAT(Holdings(), ElementsAre(4100, 10, 2));
    EXPECT_EQ(game.log.Count("PURCHASE ALREADY CONSUMED"), 0);
  }
}

}  // namespace

}  // namespace rivetta
