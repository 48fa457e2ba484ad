/*
 * Checks how the player's save is loaded, saved, upgraded and recovered, by running a game without
 * a screen on a disk that can be told to fail. A test typically brings the disk or the wallet into
 * some state, restarts the game, and looks at the balances that the next load gives. The save is
 * loaded by the first use of the settings after a start, so a fault or a file that is to affect
 * the load must be put in place before that use. The save lies in two copies, one in the
 * preferences and one in the data folder, and several tests damage or block them separately.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "app/bus/NXNotificationCenter.h"
#include "messages/backend/CloudSyncData.h"
#include "services/storage/NXPlayerSettings.h"
#include "services/storage/ProtoIO.h"
#include "support/HeadlessGame.h"

namespace rivetta {
namespace {

using enum CurrencyType;
using ProtoModels::PlayerModel;
using testing::AnyOf;
using testing::IsEmpty;

const GameSetup rubiesAsStars{.overlays = {{"Config", R"({"useRubiesAsCarPartsCurrencyType": true})"}}};

// Asks for the instance at each call, since a restart lies between many of the calls. A bare
// `player();` in a test is there to make the load happen at that point.
NXPlayerSettings& player() { return NXPlayerSettings::instance(); }
WalletManager& wallet() { return player().walletManager; }
// Writes the file past the settings object, so a player already loaded doesn't see it until a
// restart or a resolved conflict.
void Store(const PlayerModel& model) { ProtoIO::SaveToFile("player.bytes", model); }

TEST(PlayerSave, StartsWithCoinsAndStarsAndKeepsAChange) {
  HeadlessGame game;
  EXPECT_EQ(wallet().CurrencyCount(coins), 100);
  EXPECT_EQ(wallet().CurrencyCount(diamonds), 3);
  EXPECT_EQ(player().model.creationTime, DateTime::UtcNow().ticks);
  EXPECT_EQ(player().model.lastTimeMoodBoost, DateTime::Now().ticks);
  EXPECT_EQ(player().GetName(), "You");

  wallet().BuyItem({30, coins});
  const PlayerModel before = player().model;
  game.Restart();
  EXPECT_EQ(wallet().CurrencyCount(coins), 70);
  EXPECT_TRUE(player().model == before);
}

TEST(PlayerSave, IsOldOrNewWhicheverFileOperationOfASaveFails) {
  for (const auto fail : {&FaultyFileSystem::FailOnly, &FaultyFileSystem::FailFrom}) {
    const bool isLasting = fail == &FaultyFileSystem::FailFrom;
    // Each pass moves the fault one operation further, until a pass ends without meeting it: by
    // then every operation of the save has had its turn.
    for (int n = 0;; ++n) {
      SCOPED_TRACE(testing::Message() << (isLasting ? "from " : "only ") << n);
      HeadlessGame game;
      wallet().SetCurrency(coins, 700);
      // Set in the model directly, so that only the Save below writes it: 700 is the old save and
      // 800 the new.
      player().model.coins = 800;
      (*game.disk.*fail)(n);
      const bool isSaved = player().Save();
      const bool hasFailed = game.disk->hasFailed();
      // A lasting failure is the game's death, after which nothing is written again.
      if (isLasting) game.Stop();
      game.disk->Heal();
      if (!isLasting) {
        // One failure leaves the other copy to be written.
        EXPECT_TRUE(isSaved);
        EXPECT_THAT(game.Drafts(), IsEmpty());
      }

      const auto fileCopy =
          ProtoIO::LoadFromByteStream<PlayerModel>(game.disk->Read(game.dataFolder / "player.bytes"));
      // A copy cut short in the middle of a write would give no model, or other coins than these
      // two.
      EXPECT_THAT(fileCopy.value().coins, AnyOf(700, 800));
      isLasting ? game.Start() : game.Restart();
      // The answer of Save is binding: true means that 800 is found after the restart, even if an
      // operation failed on the way, and false that 700 still stands.
      EXPECT_EQ(wallet().CurrencyCount(coins), isSaved ? 800 : 700);
      EXPECT_THAT(game.Drafts(), IsEmpty());
      if (!hasFailed) break;
    }
  }
}

TEST(PlayerSave, AFirstStartCutShortAnywhereStillGivesTheStartingBalances) {
  for (const auto& setup : {GameSetup{}, rubiesAsStars}) {
    const bool isRuby = setup.overlays.contains("Config");
    for (int n = 0;; ++n) {
      HeadlessGame game{setup};
      game.disk->FailFrom(n);
      player();
      const bool hasFailed = game.disk->hasFailed();
      game.disk->Heal();
      game.Restart();
      EXPECT_EQ(wallet().CurrencyCount(coins), 100) << n;
      // The 3 starting stars become 300 rubies. A start cut short between giving the stars and
      // exchanging them must neither lose the exchange nor make it twice.
      EXPECT_EQ(wallet().CurrencyCount(isRuby ? ruby : diamonds), isRuby ? 300 : 3) << n;
      EXPECT_EQ(wallet().CurrencyCount(diamonds), isRuby ? 0 : 3) << n;
      if (!hasFailed) break;
    }
  }
}

TEST(PlayerSave, SurvivesAnyOneFailureWhileItLoads) {
  HeadlessGame game;
  wallet().SetCurrency(coins, 700);
  // The condition looks at the load of the pass before, so the first pass, which has none, is let
  // through by `n == 0`.
  for (int n = 0; n == 0 || game.disk->hasFailed(); ++n) {
    game.Restart();
    game.disk->FailOnly(n);
    EXPECT_EQ(wallet().CurrencyCount(coins), 700) << n;
  }
}

TEST(PlayerSave, SurvivesEitherCopyBeingCutShortOrGarbledAnywhere) {
  HeadlessGame game;
  wallet().SetCurrency(coins, 700);
  const PlayerModel saved = player().model;

  // One copy is damaged at a time. When the turn of the second comes, the first must be whole
  // again, or both would be damaged at once.
  for (const auto& copy :
       {Platform::current().preferences().PathOf("player.bytes"), game.dataFolder / "player.bytes"}) {
    const std::string intact = game.disk->Read(copy);
    for (size_t i = 0; i < intact.size(); ++i) {
      std::string garbled = intact;
      // Flips a single bit, so the byte differs from the intact one whatever it was.
      garbled[i] ^= 2;
      for (const std::string& damaged : {intact.substr(0, i), garbled}) {
        game.Stop();
        game.disk->Write(copy, damaged);
        game.Start();
        ASSERT_TRUE(player().model == saved) << copy << " at byte " << i;
      }
    }
  }
}

TEST(PlayerSave, IsNeverWrittenOverWhileItCannotBeRead) {
  // The trace prints these as numbers, from 0 for absent to 3 for good.
  enum class Copy { absent, unreadable, damaged, good };
  using enum Copy;
  struct Case {
    Copy preference, file;
    bool isRead;
  };
  // One good copy is enough to load from. Without one, an unreadable copy may still hold the save,
  // so the game must not take the player for a new one.
  const Case cases[] = {{unreadable, unreadable, false}, {unreadable, absent, false},
                        {absent, unreadable, false},     {unreadable, damaged, false},
                        {damaged, unreadable, false},    {unreadable, good, true},
                        {good, unreadable, true}};
  for (const auto& [preference, file, isRead] : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(preference) << " " << static_cast<int>(file));
    HeadlessGame game;
    wallet().SetCurrency(coins, 777);
    player().model.acceptedTermsOfService = true;
    player().Save();
    game.Stop();
    const auto preferenceCopy = game.dataFolder / "preferences/player.bytes";
    const auto fileCopy = game.dataFolder / "player.bytes";
    for (const auto& [copy, state] : {std::pair{preferenceCopy, preference}, {fileCopy, file}}) {
      if (state == absent) std::filesystem::remove(copy);
      if (state == damaged) game.disk->Write(copy, "\x48");
      if (state == unreadable) game.disk->unreadable.insert(copy);
    }
    const auto stored = [&] { return std::pair{ContentsOf(preferenceCopy), ContentsOf(fileCopy)}; };
    // Taken before the start, so that a write made while loading is noticed as well.
    const auto before = stored();

    game.Start();
    EXPECT_EQ(wallet().CurrencyCount(coins), isRead ? 777 : 100);
    EXPECT_EQ(player().model.acceptedTermsOfService, isRead);
    EXPECT_EQ(player().Save(), isRead);
    wallet().AddCurrency(coins, 5);
    // Makes the player load again, which must neither write over the copies nor log the refusal a
    // second time.
    NXNotificationCenter::instance()->Broadcast("MessageConflictResolved");
    EXPECT_EQ(game.log.Count("player.bytes cannot be read (cannot read "), isRead ? 0 : 1);
    if (!isRead) {
      // Nothing writes over it: neither its owner nor a cloud save that has been taken.
      EXPECT_THROW(NXFileIO::instance().Write("player.bytes", "theirs"), FileError);
      EXPECT_EQ(stored(), before);
    }

    game.Stop();
    game.disk->unreadable.clear();
    game.Start();
    EXPECT_EQ(wallet().CurrencyCount(coins), isRead ? 782 : 777);
    EXPECT_TRUE(player().model.acceptedTermsOfService);
  }
}

TEST(PlayerSave, StartsAfreshOnlyWhenBothCopiesAreLost) {
  HeadlessGame game;
  wallet().SetCurrency(coins, 700);
  // Both copies can be read here but hold no model, unlike the unreadable ones above, so there is
  // no save left to protect.
  game.disk->Write(Platform::current().preferences().PathOf("player.bytes"), "\x48");
  game.disk->Write(game.dataFolder / "player.bytes", "\x48");
  game.Restart();
  EXPECT_EQ(wallet().CurrencyCount(coins), 100);
}

TEST(PlayerSave, IsUpgradedUpToVersionSeven) {
  for (const auto& [version, versionAfter, ambientAfter] : {std::tuple{7, 3, 20.0f}, {8, 8, 0.0f}}) {
    HeadlessGame game;
    Store({.version = version, .sfxVolume = 20});
    EXPECT_EQ(player().model.version, versionAfter);
    // Read from the file rather than from memory, so the upgrade must have been saved by the load
    // itself.
    EXPECT_EQ(ProtoIO::LoadFromFile<PlayerModel>("player.bytes")->ambientVolume, ambientAfter);
  }
}

TEST(PlayerSave, TurnsStarsIntoRubiesWhenThoseAreTheCurrency) {
  HeadlessGame game{rubiesAsStars};
  EXPECT_EQ(wallet().CurrencyCount(ruby), 300);
  // A star gives 100 rubies, up to a limit: 30,000,000 stars would make 3,000,000,000, more than a
  // 32-bit int holds, and give 100,000,000.
  for (const auto& [stars, rubies] : {std::pair{7, 700}, {30'000'000, 100'000'000}}) {
    Store({.diamonds = stars});
    game.Restart();
    EXPECT_EQ(wallet().CurrencyCount(ruby), rubies);
    EXPECT_EQ(wallet().CurrencyCount(diamonds), 0);
  }

  player().SetName("Ann");
  player().ResetEverything();
  game.Restart();
  EXPECT_EQ(player().GetName(), "You");
  EXPECT_EQ(wallet().CurrencyCount(coins), 100);
  EXPECT_EQ(wallet().CurrencyCount(ruby), 300);
}

TEST(PlayerSave, LosesNoStarsWhenTheGameDiesWhileExchangingThem) {
  HeadlessGame game{rubiesAsStars};
  for (int n = 0; n == 0 || game.disk->hasFailed(); ++n) {
    Store({.diamonds = 7});
    game.Restart();
    // Set after the restart and before the load, so that the fault falls into the exchange. The
    // restart after it must end with 700, whether the exchange was finished before or is made only
    // now.
    game.disk->FailFrom(n + 1);
    player();
    game.disk->Heal();
    game.Restart();
    EXPECT_EQ(wallet().CurrencyCount(ruby), 700) << n;
  }
}

TEST(PlayerSave, GivesExperienceForOldMultiplayerGames) {
  HeadlessGame game;
  Store({.multiplayerWins = 6, .multiplayerLoses = 16});
  EXPECT_EQ(player().model.rankExperienceLong, 82);
  EXPECT_EQ(game.log.Count("GIVING EXPERINENCE 82"), 2);
  // A negative count adds nothing: the sum of 4060 is for the 151 wins alone.
  EXPECT_EQ(NXPlayerSettings::GetExperienceToGive(151, -3), 50 + 150 + 200 + 625 + 3000 + 35);
  EXPECT_EQ(NXPlayerSettings::GetExperienceToGive(0, 151), 15 + 20 + 75 + 400 + 5);
}

TEST(PlayerSave, KnowsAPurchaseByItsNonEmptyToken) {
  HeadlessGame game;
  player().AddPurchase({.receipt = ""});
  player().AddPurchase({.receipt = "token"});
  game.Restart();
  EXPECT_TRUE(player().IsPurchaseConsumed("token"));
  EXPECT_FALSE(player().IsPurchaseConsumed("other"));
  // A purchase with an empty receipt was added above, and still an empty token matches none.
  EXPECT_FALSE(player().IsPurchaseConsumed(""));
}

TEST(PlayerSave, FollowsTheFileWhenAConflictIsResolved) {
  HeadlessGame game;
  // Loads the player before the file changes. Otherwise the first load would find the 900 by
  // itself, and the message would prove nothing.
  player();
  Store({.coins = 900});
  NXNotificationCenter::instance()->Broadcast("MessageConflictResolved");
  EXPECT_EQ(wallet().CurrencyCount(coins), 900);
}

TEST(PlayerSave, ACopyFromASnapshotNeverWrites) {
  HeadlessGame game;
  ProtoModels::CloudSyncData snapshot;
  auto& file = snapshot.files.emplace_back();
  file.key = "player.bytes";
  file.data = "damaged!";
  EXPECT_EQ(player().CreateFromData(nullptr)->model.coins, 100);
  EXPECT_EQ(player().CreateFromData(&snapshot)->model.coins, 100);

  file.data = ProtoIO::SerializeToByte64(PlayerModel{.coins = 900});
  const auto theirs = player().CreateFromData(&snapshot);
  // On the player's own wallet this call saves. On the copy it changes only the memory, to 901,
  // and the restart still finds 100.
  theirs->walletManager.AddCurrency(coins, 1);
  EXPECT_EQ(theirs->walletManager.CurrencyCount(coins), 901);
  game.Restart();
  EXPECT_EQ(wallet().CurrencyCount(coins), 100);
}

}  // namespace
}  // namespace rivetta
