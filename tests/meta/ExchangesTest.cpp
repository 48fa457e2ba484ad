// Every exchange of the economy, with the disk failing from each of its operations in turn and the game then
// started again on the same folder: what the player holds afterwards is what they held before or all that
// the exchange gives, never a part of it.
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/navigation/NavigationManager.h"
#include "car/model/CarModel.h"
#include "car/tasks/CompletionDialogTask.h"
#include "match3/game/Match3Game.h"
#include "match3/model/level/Match3StagesDB.h"
#include "messages/save/Match3Stages.h"
#include "meta/gifts/GiftsDefinitionDB.h"
#include "meta/home/StageFlow.h"
#include "meta/inventory/PlayerInventory.h"
#include "meta/lives/EnergyControlConfig.h"
#include "meta/lives/EnergyManager.h"
#include "meta/lives/LivesPriceConfig.h"
#include "meta/offers/BuyMovesPricesConfig.h"
#include "meta/offers/OffersDB.h"
#include "meta/offers/PowerupsDB.h"
#include "meta/rewards/MoneyPickupAnimation.h"
#include "meta/wallet/Exchange.h"
#include "rooms/catalogue/RoomsDB.h"
#include "rooms/state/RoomsBackend.h"
#include "services/storage/FileIOChanges.h"
#include "services/storage/NXFileIOPrefs.h"
#include "services/storage/NXPlayerSettings.h"
#include "services/storage/ProtoIO.h"
#include "services/storage/SaveJournal.h"
#include "services/storage/StoreTransaction.h"
#include "support/CarJourney.h"
#include "support/TestCar.h"

namespace rivetta {
namespace {

using NXMatch3::BoosterType;
using NXMatch3::Match3StagesDB;
using NXMatch3::PowerupType;

// All that an exchange can pay or give, and the records that say that it happened.
struct Belongings {
  int64_t coins = 0;
  int64_t diamonds = 0;
  int64_t ruby = 0;
  int lives = 0;
  bool hasFreeEnergy = false;
  std::map<std::string, int64_t> owned;
  std::map<std::string, int64_t> used;
  int passedStages = 0;
  int timesPlayed = 0;
  int stageGiftMark = 0;
  int dailyGift = 0;
  std::size_t purchases = 0;
  // Rooms and cars by name: whether finished, and what is owned.
  std::map<std::string, std::pair<bool, std::set<std::string>>> rooms;

  bool operator==(const Belongings&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Belongings& held) {
  out << fmt::format(
      "coins {}, diamonds {}, ruby {}, lives {}{}, stages {} played {}, gift mark {}, day {}, "
      "purchases {}, owned {}, used {}",
      held.coins, held.diamonds, held.ruby, held.lives, held.hasFreeEnergy ? " and free" : "",
      held.passedStages, held.timesPlayed, held.stageGiftMark, held.dailyGift, held.purchases, held.owned,
      held.used);
  for (const auto& [name, room] : held.rooms)
    out << fmt::format(", {}{} {}", name, room.first ? " (finished)" : "", room.second);
  return out;
}

template <class Entries>
std::map<std::string, int64_t> Counts(const Entries& entries) {
  std::map<std::string, int64_t> counts;
  for (const auto& entry : entries) {
    if (entry.count != 0) counts[entry.name.value_or("")] += entry.count;
  }
  return counts;
}

// Read as the game holds it, without creating any entry.
Belongings Held() {
  const ProtoModels::PlayerModel& player = NXPlayerSettings::instance().model;
  const auto& items = PlayerInventory::instance().owned.ownedItems;
  Belongings held{.coins = player.coins,
                  .diamonds = player.diamonds,
                  .ruby = player.ruby,
                  .lives = EnergyManager::instance()->ownedPlayCoins(),
                  .hasFreeEnergy = EnergyManager::instance()->isFreeEnergy(),
                  .owned = Counts(items.ownedItems),
                  .used = Counts(items.usedItems),
                  .passedStages = Match3StagesDB::instance()->passedStages(),
                  .stageGiftMark = GiftsDefinitionDB::lastStageWhenGivenGift(),
                  .dailyGift = player.timesCollectedFreeCoins,
                  .purchases = player.purchases.size()};
  const auto stages = ProtoIO::LoadFromFile<ProtoModels::Match3Stages>(Match3StagesDB::progressFilename);
  for (const auto& stage : stages ? stages->stages : decltype(stages->stages){})
    held.timesPlayed += stage.timesPlayed;
  for (const auto& room : RoomsBackend::instance().rooms()) {
    auto& [isPassed, objects] = held.rooms[room.name.value_or("")];
    isPassed = room.isPassed;
    for (const auto& object : room.visualObjects) {
      if (object.isOwned) objects.insert(object.name.value_or(""));
    }
  }
  return held;
}

// One row of the table: an exchange, and how the player comes to it.
struct ExchangeRow {
  const char* name;
  std::function<void(CarJourney&)> prepare;
  // Until the exchange is over, or as far as a game on a failing disk gets.
  std::function<void(CarJourney&)> make;
  GameSetup setup{};
};

void PrintTo(const ExchangeRow& exchange, std::ostream* out) { *out << exchange.name; }

// Steps of the rows

void AtHome(CarJourney& game) { game.ArriveOwning({"sofa"}); }

void InAStage(CarJourney& game) {
  Match3StagesDB::instance()->SetStagesPassed(4);
  GiftsDefinitionDB::ClaimGift(8);
  AtHome(game);
  game.Tap("Controls/Play");
  game.EnterStage();
}

NXMatch3::GameScreen& Level(CarJourney& game) { return game.NXMatch3::LevelJourney::screen(); }

void InAStageWithAHammer(CarJourney& game) {
  InAStage(game);
  PlayerInventory::instance().SetOwned(PowerupType::Hammer, 1);
  Level(game).RefreshPowerups();
}

void InTheGarage(CarJourney& game) {
  Match3StagesDB::instance()->SetStagesPassed(1);
  game.SetCash(5);
  game.OpenCarBefore("FrontWheel");
}

void Win(CarJourney& game) {
  game.board().EndGame(true);
  game.WaitUntil("the win screen", [&] {
    game.Tap(Vec2{640, 20});
    return game.IsShown("WinScreen");
  });
}

void Rest(CarJourney& game) { game.StepSeconds(1); }

const ExchangeRow exchanges[] = {
    {"AStageWonInARoom", InAStage, Win},
    {"AStageWonInTheGarage",
     [](CarJourney& game) {
       InTheGarage(game);
       game.Tap("AssembleCarScreen/Play");
       game.Tap("PreGameDialog/Play");
       game.WaitUntil("the stage has started", [] { return !EnergyManager::instance()->isFullLives(); });
     },
     Win, GameSetup{.overlays = {{"Config", R"({"useRubiesAsCarPartsCurrencyType": true})"}}}},
    {"AStageStartedWithABooster",
     [](CarJourney& game) {
       Match3StagesDB::instance()->SetStagesPassed(4);
       GiftsDefinitionDB::ClaimGift(8);
       PlayerInventory::instance().SetOwned(BoosterType::BombBooster, 2);
       AtHome(game);
       game.Tap("Controls/Play");
       game.Tap("PreGameDialog/BombBooster");
     },
     [](CarJourney& game) { game.EnterStage(); }},
    {"AStageLeftBeforeAMove", InAStage,
     [](CarJourney& game) {
       game.PressExit();
       game.WaitFor("Controls/Play");
     }},
    {"AStageGift",
     [](CarJourney& game) {
       Match3StagesDB::instance()->SetStagesPassed(3);
       AtHome(game);
     },
     [](CarJourney& game) {
       game.Tap("GiftBar/Collect");
       game.WaitFor("GiftBoxScreen");
     }},
    {"ADailyGift", AtHome,
     [](CarJourney& game) {
       NavigationManager& stack = *NavigationManager::instance();
       stack.Push(stack.GetObjectByName("DailyGiftsScreen")->layerObject);
       game.Tap("DailyGiftsScreen/Tap");
       game.WaitFor("GiftBoxScreen");
     }},
    {"ACarPart", InTheGarage,
     [](CarJourney& game) {
       game.PickTask("Change the wheel");
       Rest(game);
     }},
    {"ACarFinished",
     [](CarJourney& game) {
       game.OpenCarBefore("RoofRack");
       game.Part("RoofRack").partInfo.SetOwned(true);
     },
     [](CarJourney& game) {
       game.screen().InitScene(*game.screen().scene());
       game.WaitUntil("the gift box", [&] {
         game.Tap(Vec2{640, 100});
         return game.IsShown("GiftBoxScreen");
       });
     }},
    {"LivesRefilled",
     [](CarJourney& game) {
       EnergyManager::instance()->SetOwnedPlayCoins(0);
       AtHome(game);
       StageFlow::OfferLives({}, {});
     },
     [](CarJourney& game) {
       game.Tap("OutOfLivesDialog/Refill");
       Rest(game);
     }},
    {"ARoomsObject",
     [](CarJourney& game) {
       game.SetStars(1);
       AtHome(game);
     },
     [](CarJourney& game) {
       game.Buy("floor");
       Rest(game);
     }},
    {"ARoomFinished", [](CarJourney& game) { game.ArriveOwningAllBut({}); },
     [](CarJourney& game) {
       game.TapObject("sofa");
       game.CloseVariations();
       game.WaitFor("GiftBoxScreen", 3 * Journey::patience);
     }},
    {"APowerupBoughtInAStage",
     [](CarJourney& game) {
       InAStage(game);
       game.SetCoins(200);
       PlayerInventory::instance().SetOwned(PowerupType::Hammer, 0);
       Level(game).RefreshPowerups();
       game.Tap("PowerupsPanel/Hammer");
     },
     [](CarJourney& game) {
       game.Tap("BuyPowerupDialog/Buy");
       Rest(game);
     }},
    {"MovesBought",
     [](CarJourney& game) {
       InAStage(game);
       game.SetCoins(200);
       game.board().EndGame(false);
       game.WaitFor("OutOfMovesDialog/Buy");
     },
     [](CarJourney& game) {
       game.Tap("OutOfMovesDialog/Buy");
       Rest(game);
     }},
    {"AHammerSpent", InAStageWithAHammer,
     [](CarJourney& game) {
       game.WaitForRest();
       game.Tap("PowerupsPanel/Hammer");
       game.Tap(game.Cell({3, 3}));
       Rest(game);
     }},
};

class Exchanges : public testing::TestWithParam<ExchangeRow> {};

TEST_P(Exchanges, AreSavedWholeOrNotAtAllWhereverTheDiskFails) {
  const ExchangeRow& exchange = GetParam();
  struct Run {
    int failingOperation;
    Belongings before;
    Belongings after;
  };
  std::vector<Run> failedRuns;
  std::optional<Run> untouched;
  for (int k = 0; !untouched && k < 200; ++k) {
    CarJourney game{exchange.setup};
    exchange.prepare(game);
    Run run{k, Held(), {}};
    game.disk->FailFrom(k);
    try {
      exchange.make(game);
    } catch (const std::runtime_error&) {
      if (!game.disk->hasFailed()) throw;
    }
    const bool hasFailed = game.disk->hasFailed();
    game.Stop();
    game.disk->Heal();
    game.HeadlessGame::Start();
    run.after = Held();
    (hasFailed ? failedRuns.push_back(run) : void(untouched = run));
  }

  ASSERT_TRUE(untouched) << "the disk failed at every operation that was tried";
  EXPECT_NE(untouched->after, untouched->before) << "the exchange changed nothing";
  std::vector<int> inPart;
  for (const Run& run : failedRuns) {
    if (run.after == run.before || run.after == untouched->after) continue;
    if (inPart.empty()) {
      ADD_FAILURE() << "the disk failed from operation " << run.failingOperation
                    << "\n before: " << run.before << "\n  after: " << run.after
                    << "\n  whole: " << untouched->after;
    }
    inPart.push_back(run.failingOperation);
  }
  EXPECT_THAT(inPart, testing::IsEmpty()) << "the disk failing from these operations left a part";
}

// What a change throws that fails, as the store is handed one of its saves.
struct ChangeFailure : std::logic_error {
  using std::logic_error::logic_error;
};

struct SaveWatch : Tracked {};

// The records of the player's progress, which the exchanges change.
const std::set<std::string> records = {"player.bytes", "st.bytes", "r.bytes", "playerInventory.bytes"};

// Every owner saves what it holds, one after another, as the saves of later play would; then the game starts
// again on a healthy disk. What the player holds then.
Belongings SavedAfterMorePlay(CarJourney& game) {
  NXPlayerSettings::instance().Save();
  Match3StagesDB::instance()->SaveModel();
  RoomsBackend::instance().Save();
  PlayerInventory::instance().owned.Save();
  game.Stop();
  game.disk->unreadable.clear();
  game.HeadlessGame::Start();
  return Held();
}

// The game goes on with the record unreadable, as after a start on a disk that would not read it.
void Unreadable(CarJourney& game, const std::string& record) {
  for (const auto& place : {game.dataFolder, game.dataFolder / "preferences"})
    game.disk->unreadable.insert(place / record);
  FileIOChanges::instance().ReloadModels();
}

// Each exchange with each record that it touches unreadable, and with its changes failing at each of its
// saves: after it, more play and a restart on a healthy disk, the player holds what they held before it or
// all that it gives, never a part.
TEST_P(Exchanges, AreMadeWholeOrNotAtAllInMemoryToo) {
  const ExchangeRow& exchange = GetParam();
  SaveWatch watch;
  std::vector<std::string> saves;
  Belongings whole;
  {
    CarJourney game{exchange.setup};
    exchange.prepare(game);
    NXFileIOPrefs::instance().onSave.Connect(watch, [&](std::string_view path) {
      if (StoreTransaction::isOpen()) saves.emplace_back(path);
    });
    exchange.make(game);
    NXFileIOPrefs::instance().onSave.Disconnect(watch);
    whole = SavedAfterMorePlay(game);
  }
  std::set<std::string> touched;
  for (const std::string& save : saves) {
    if (records.contains(save)) touched.insert(save);
  }
  ASSERT_THAT(touched, testing::Not(testing::IsEmpty()));

  struct Fault {
    std::string name;
    std::function<void(CarJourney&)> arm;
    // The record that is unreadable, if any.
    std::string unreadable;
  };
  std::vector<Fault> faults;
  for (const std::string& record : touched)
    faults.push_back(
        {record + " unreadable", [record](CarJourney& game) { Unreadable(game, record); }, record});
  for (std::size_t failing = 0; failing < saves.size(); ++failing) {
    faults.push_back({fmt::format("its changes failing at its save of {}", saves[failing]),
                      [&watch, failing](CarJourney&) {
                        NXFileIOPrefs::instance().onSave.Connect(
                            watch, [&watch, failing, count = std::size_t{0}](std::string_view path) mutable {
                              if (!StoreTransaction::isOpen() || count++ != failing) return;
                              NXFileIOPrefs::instance().onSave.Disconnect(watch);
                              throw ChangeFailure(fmt::format("{} is not changed", path));
                            });
                      }});
  }
  for (const Fault& fault : faults) {
    SCOPED_TRACE(fault.name);
    CarJourney game{exchange.setup};
    exchange.prepare(game);
    const Belongings before = Held();
    fault.arm(game);
    SaveWatch tried;
    bool isUnreadableTried = false;
    NXFileIOPrefs::instance().onSave.Connect(tried, [&](std::string_view path) {
      isUnreadableTried |= StoreTransaction::isOpen() && path == fault.unreadable;
    });
    try {
      exchange.make(game);
    } catch (const std::exception&) {
      // As far as a game gets whose exchange was refused.
    }
    NXFileIOPrefs::instance().onSave.Disconnect(watch);
    const Belongings after = SavedAfterMorePlay(game);
    // Without what the record held, the game may offer another exchange, which does not touch it.
    if (!fault.unreadable.empty() && !isUnreadableTried) continue;
    if (after != before) {
      EXPECT_EQ(after, whole) << "before: " << before;
    }
  }
}

// Owning the sofa, the game starts again with the record of rooms and cars unreadable, and waits at home for
// the word that nothing is for sale.
void ArriveWithTheRoomsRecordUnreadable(CarJourney& game) {
  game.ArriveOwning({"sofa"});
  game.Stop();
  for (const auto& place : {game.dataFolder, game.dataFolder / "preferences"})
    game.disk->unreadable.insert(place / "r.bytes");
  game.Start();
  game.EnterMainScene();
  game.WaitForRoom();
  game.WaitFor("Dialog");
}

// Empty as it looks, it would sell again what the player owns, and could not record it.
TEST(ARoomWhoseRecordCannotBeRead, OffersNothingAndSaysSoOnce) {
  CarJourney game;
  game.SetStars(3);
  ArriveWithTheRoomsRecordUnreadable(game);
  EXPECT_THAT(game.TextOf("Dialog/Text"), testing::HasSubstr("nothing is for sale here"));
  game.Tap("Dialog/Ok");
  game.home().Init();
  game.StepSeconds(1);
  EXPECT_FALSE(game.IsShown("Dialog"));
  for (const VisualObjectBehaviour* object : game.room().visualObjectBehaviours)
    EXPECT_FALSE(game.IsShown(object->visualObject.name + "Marker/Buy")) << object->visualObject.name;
  EXPECT_EQ(game.stars(), 3);
}

// The same in the garage: every part would look unfitted, and one bought could not be recorded.
TEST(ACarWhoseRecordCannotBeRead, OffersNothingAndSaysSoOnce) {
  CarJourney game;
  CarJourney::SetCash(5000);
  ArriveWithTheRoomsRecordUnreadable(game);
  game.Tap("Dialog/Ok");
  game.OpenCarScreen();
  game.WaitUntil("the garage tells why it sells nothing", [&] {
    return game.IsShown("Dialog") &&
           game.TextOf("Dialog/Text").find("cars could not be read") != std::string::npos;
  });
  game.Tap("Dialog/Ok");
  game.StepSeconds(1);
  EXPECT_TRUE(CarJourney::car().AvailablePartsAsTasks().empty());
  game.Restart();
  EXPECT_EQ(CarJourney::cash(), 5000);
}

// The streak of first wins from stage 9 on gives boosters at the start, which the inventory records as used.
void InAStageOfAStreak(CarJourney& game, const std::string& unreadable) {
  Match3StagesDB::instance()->SetStagesPassed(12);
  GiftsDefinitionDB::ClaimGift(1000);
  AtHome(game);
  Unreadable(game, unreadable);
  game.Tap("Controls/Play");
  game.EnterStage();
  game.WaitFor("Dialog");
  EXPECT_THAT(game.TextOf("Dialog/Text"), testing::HasSubstr("could not be saved"));
  game.Tap("Dialog/Ok");
}

// A way in which a level is left, as a row of a table.
struct LevelEnd {
  const char* name;
  std::function<void(CarJourney&)> end;
};

// A start that could not be saved took no life, so neither a win nor leaving before a move gives one back.
TEST(AStartThatCouldNotBeSaved, GivesNothingOfItBack) {
  const LevelEnd ends[] = {
      {"won", [](CarJourney& game) { game.Win(); }},
      {"left before a move",
       [](CarJourney& game) {
         game.PressExit();
         game.WaitFor("Controls/Play");
       }},
  };
  for (const auto& [name, end] : ends) {
    SCOPED_TRACE(name);
    CarJourney game;
    const int lives = EnergyManager::instance()->ownedPlayCoins();
    InAStageOfAStreak(game, "playerInventory.bytes");
    end(game);
    game.StepSeconds(1);
    EXPECT_EQ(EnergyManager::instance()->ownedPlayCoins(), lives);
    game.Stop();
    game.disk->unreadable.clear();
    game.HeadlessGame::Start();
    EXPECT_EQ(EnergyManager::instance()->ownedPlayCoins(), lives);
  }
}

// What could not be saved is not celebrated: no gift box opens on a gift that was not given, and a win shows
// no coins that it did not pay.
TEST(AnExchangeThatCouldNotBeSaved, IsNotCelebrated) {
  const struct {
    const char* name;
    std::function<void(CarJourney&)> make;
    const char* celebration;
  } exchanges[] = {
      {"a stage gift from the gift bar",
       [](CarJourney& game) {
         Match3StagesDB::instance()->SetStagesPassed(3);
         AtHome(game);
         Unreadable(game, "player.bytes");
         game.Tap("GiftBar/Collect");
       },
       "GiftBoxScreen"},
      {"a stage gift after a win",
       [](CarJourney& game) {
         Match3StagesDB::instance()->SetStagesPassed(2);
         AtHome(game);
         game.Tap("Controls/Play");
         game.EnterStage();
         // Its boosters cannot be given.
         Unreadable(game, "playerInventory.bytes");
         game.Win();
       },
       "GiftBoxScreen"},
      {"a daily gift",
       [](CarJourney& game) {
         AtHome(game);
         Unreadable(game, "player.bytes");
         NavigationManager& stack = *NavigationManager::instance();
         stack.Push(stack.GetObjectByName("DailyGiftsScreen")->layerObject);
         game.Tap("DailyGiftsScreen/Tap");
       },
       "GiftBoxScreen"},
  };
  for (const auto& [name, make, celebration] : exchanges) {
    SCOPED_TRACE(name);
    CarJourney game;
    make(game);
    game.StepSeconds(2);
    EXPECT_FALSE(game.IsShown(celebration));
    EXPECT_TRUE(game.IsShown("Dialog"));
  }
}

// Neither the coins of a win nor the counter that they fly to say that it paid what it could not save.
TEST(AWinThatCouldNotBeSaved, ShowsNoCoinsWon) {
  CarJourney game;
  InAStage(game);
  Unreadable(game, "st.bytes");
  const int64_t coins = game.coins();
  game.board().EndGame(true);
  game.WaitFor("Dialog");
  game.Tap("Dialog/Ok");
  game.WaitFor("WinScreen", 6 * Journey::patience);
  EXPECT_FALSE(game.IsShown("WinScreen/Coins")) << game.TextOf("WinScreen/Coins");
  game.Tap("WinScreen/Tap");
  game.WaitUntilGone("WinScreen", 3 * Journey::patience);
  EXPECT_EQ(game.TextOf("Currencies/Coins"), std::to_string(coins));
  EXPECT_EQ(game.coins(), coins);
}

// Its notice over the level is not taken for the level as the level is left: the player comes home, and is
// told there.
TEST(AnExchangeThatCouldNotBeSavedAsALevelEnds, LeavesTheLevelAndSaysSoAtHome) {
  const LevelEnd ends[] = {
      {"left before a move", [](CarJourney& game) { game.PressExit(); }},
      {"won, and the win screen tapped over the notice",
       [](CarJourney& game) {
         game.board().EndGame(true);
         game.WaitFor("WinScreen", 6 * Journey::patience);
         game.StepSeconds(3);
         game.Tap("WinScreen/Tap");
       }},
  };
  for (const auto& [name, end] : ends) {
    SCOPED_TRACE(name);
    CarJourney game;
    InAStage(game);
    // The stage's record, which both save.
    Unreadable(game, "st.bytes");
    end(game);
    try {
      game.WaitUntilGone("GameScreen", 3 * Journey::patience);
      EXPECT_TRUE(game.IsShown("DecorateRoomScreen"));
      EXPECT_THAT(game.TextOf("Dialog/Text"), testing::HasSubstr("could not be saved"));
      game.Tap("Dialog/Ok");
      game.WaitUntilGone("Dialog");
    } catch (const std::runtime_error& stuck) {
      ADD_FAILURE() << stuck.what();
    }
  }
}

// An exchange made inside another is a part of it: one line says what all of it paid and earned, once it is
// saved, and none when it could not be.
TEST(AnExchangeInsideAnother, IsLoggedAsOneOnceItIsSaved) {
  for (const bool isSaved : {true, false}) {
    SCOPED_TRACE(isSaved ? "saved" : "not saved");
    CarJourney game;
    Match3StagesDB::instance()->SetStagesPassed(3);
    AtHome(game);
    if (!isSaved) Unreadable(game, "player.bytes");
    const int before = game.log.Count("paid ");
    game.Tap("GiftBar/Collect");
    game.StepSeconds(1);
    EXPECT_EQ(game.log.Count("paid "), before + (isSaved ? 1 : 0));
    EXPECT_EQ(game.log.Count("a stage gift (with gifts): paid nothing, earned nothing"), isSaved ? 1 : 0);
  }
}

// The celebration of a win only shows what it paid as the win counted.
TEST(AWin, ClosedDuringItsCelebrationIsPaidInFull) {
  std::optional<Belongings> celebrated;
  for (const float secondsBeforeTheClose : {30.0f, 3.0f}) {
    SCOPED_TRACE(fmt::format("closed {} s into the celebration", secondsBeforeTheClose));
    CarJourney game;
    InAStage(game);
    const Belongings before = Held();
    game.board().EndGame(true);
    game.StepSeconds(secondsBeforeTheClose);
    EXPECT_EQ(game.IsShown("WinScreen"), secondsBeforeTheClose > 10);
    game.Restart();
    if (!celebrated) {
      celebrated = Held();
      EXPECT_EQ(celebrated->passedStages, before.passedStages + 1);
      EXPECT_GT(celebrated->coins, before.coins + 50);
    } else {
      EXPECT_EQ(Held(), *celebrated);
    }
  }
}

// A price below zero would pay whoever pays it, and past the balance's cap.
TEST(PricesBelowZero, AreBadDataThatSellsNothing) {
  const struct {
    const char* asset;
    const char* overlay;
    const char* line;
    std::function<bool()> isLoaded;
  } cases[] = {
      {"LivesPriceConfig", R"({"priceConfigs": [{"levelIndex": 2, "pricePerLife": {"cost": -20}}]})",
       "LivesPriceConfig.json: priceConfigs[0].pricePerLife.cost: a price cannot be below zero, as -20 is",
       [] { return LivesPriceConfig::instance() != nullptr; }},
      {"PowerupsDB", R"({"powerups": [{"type": "Hammer", "buyPrice": {"cost": -180}}]})",
       "PowerupsDB.json: powerups[0].buyPrice.cost: a price cannot be below zero",
       [] { return PowerupsDB::instance() != nullptr; }},
      {"BuyMovesPricesConfig", R"({"offers": [{"movesCount": 5, "price": {"cost": -1}}]})",
       "BuyMovesPricesConfig.json: offers[0].price.cost: a price cannot be below zero",
       [] { return BuyMovesPricesConfig::instance() != nullptr; }},
      {"OffersDB", R"({"products": [{"productID": "coins_1000", "offer": {"config": [
         {"usePrice": true, "price": {"currency": "coins", "cost": -1000}}]}}]})",
       "OffersDB.json: products[0].offer.config[0].price.cost: a price cannot be below zero",
       [] { return OffersDB::instance() != nullptr; }},
      // What is given rather than sold would take from whoever is given it.
      {"OffersDB", R"({"products": [{"productID": "bombs", "offer": {"config": [
         {"useBoosterType": true, "boosterType": "BombBooster", "count": -2}]}}]})",
       "OffersDB.json: products[0].offer.config[0].count: an offer cannot give below zero, as -2 is",
       [] { return OffersDB::instance() != nullptr; }},
      {"GiftsDefinitionDB", R"({"gifts": [{"stagesPassedToGive": 3, "gifts": {"gifts": [
         {"giftType": "Coins", "amount": -90}]}}]})",
       "GiftsDefinitionDB.json: gifts[0].gifts.gifts[0].amount: a gift cannot be below zero, as -90 is",
       [] { return GiftsDefinitionDB::instance() != nullptr; }},
      {"RoomsDB", R"({"roomsList": [{"name": "LivingRoom", "giftDefinition": {"gifts": [
         {"giftType": "Energy", "hours": -1}]}}]})",
       "RoomsDB.json: roomsList[0].giftDefinition.gifts[0].hours: a gift cannot be below zero, as -1 is",
       [] { return RoomsDB::instance() != nullptr; }},
  };
  for (const auto& [asset, overlay, line, isLoaded] : cases) {
    SCOPED_TRACE(asset);
    HeadlessGame game{{.overlays = {{asset, overlay}}}};
    game.log.ExpectError(line);
    EXPECT_FALSE(isLoaded());
  }

  {
    HeadlessGame game;
    EXPECT_THAT([] { TestCar car{R"("Car/Door": {"CarModelPart": {"partInfo": {"rubyPrice": -2}}})"}; },
                testing::ThrowsMessage<DataError>(testing::HasSubstr(
                    "Car/Door.CarModelPart.partInfo.rubyPrice: a price cannot be below zero, as -2 is")));
  }

  CarJourney game{
      {.overlays = {{"Config", R"({"coinsCap": 150})"},
                    {"LivesPriceConfig", R"({"defaultConfig": {"pricePerLife": {"cost": -20}}})"}}}};
  game.log.ExpectError(
      "LivesPriceConfig.json: defaultConfig.pricePerLife.cost: a price cannot be below zero");
  EnergyManager::instance()->SetOwnedPlayCoins(0);
  AtHome(game);
  StageFlow::OfferLives({}, {});
  game.Step(2);
  if (game.IsShown("OutOfLivesDialog")) game.Tap("OutOfLivesDialog/Refill");
  EXPECT_EQ(game.coins(), 100);
  EXPECT_EQ(EnergyManager::instance()->ownedPlayCoins(), 0);
}

// The game's bookkeeping is no part of an exchange, though an exchange may add to it.
TEST(AWin, IsSavedThoughABookOfTheGamesCannotBeRead) {
  for (const char* book : {"analytics.bytes", "ans.bytes", "cloudSyncInfo.bytes", "snapshotSync.bytes",
                           "requestFileCache.bytes", "backendStorage.bytes"}) {
    SCOPED_TRACE(book);
    CarJourney game;
    game.ArriveOwning({"sofa"});
    game.Stop();
    for (const auto& place : {game.dataFolder, game.dataFolder / "preferences"})
      game.disk->unreadable.insert(place / book);
    game.Start();
    game.EnterMainScene();
    InAStage(game);
    const Belongings before = Held();
    Win(game);
    const Belongings won = Held();
    EXPECT_EQ(won.passedStages, before.passedStages + 1);

    game.Stop();
    game.disk->unreadable.clear();
    game.HeadlessGame::Start();
    EXPECT_EQ(Held(), won);
  }
}

// A journal that a run left and that cannot be read may hold any record in part, so nothing is saved while
// it stands: a win then is refused, in what the game holds too, and the journal is finished once it reads.
TEST(AWin, WhileAJournalCannotBeReadChangesNothing) {
  CarJourney game;
  game.ArriveOwning({"sofa"});
  game.disk->unreplaceable = {game.dataFolder / "player.bytes", game.dataFolder / "preferences/player.bytes"};
  {
    StoreTransaction transaction;
    NXPlayerSettings::instance().walletManager.AddCurrency(CurrencyType::coins, 72);
    Match3StagesDB::instance()->SetStagesPassed(4);
  }
  game.disk->FailFrom(0);
  game.Stop();
  game.disk->Heal();
  game.disk->unreplaceable.clear();
  game.disk->unreadable = {game.dataFolder / SaveJournal::fileName};
  game.Start();
  game.EnterMainScene();
  const Belongings before = Held();
  EXPECT_FALSE((Exchange{
      .why = "a stage won", .earned = {{.cost = 50, .currency = CurrencyType::coins}}, .changes = [] {
        Match3StagesDB::instance()->SetStagesPassed(5);
      }}.Make()));
  EXPECT_EQ(Held(), before);

  game.Stop();
  game.disk->unreadable.clear();
  game.HeadlessGame::Start();
  EXPECT_EQ(Held().passedStages, 4);
}

// The lives ask for their settings many times a second, and go on with their own while those are refused.
TEST(PricesBelowZero, InTheLivesSettingsAreToldOfOnce) {
  CarJourney game{{.overlays = {{"EnergyControlConfig", R"({"price": {"cost": -1}})"}}}};
  game.log.ExpectError("EnergyControlConfig.json: price.cost: a price cannot be below zero, as -1 is");
  game.ArriveOwning({"sofa"});
  game.StepSeconds(3);
  EXPECT_EQ(EnergyControlConfig::instance(), nullptr);
  EXPECT_EQ(EnergyManager::instance()->ownedPlayCoins(), 5);
  EXPECT_EQ(game.log.Count("a price cannot be below zero"), 1);
}

// Refused, the stars of a first win below zero leave the settings as shipped, and the win counts in full.
TEST(PricesBelowZero, AsTheStarsOfAFirstWinAreBadDataThatTakeNothingFromTheWin) {
  CarJourney game{{.overlays = {{"NXMatch3.Match3Settings",
                                 R"({"moneyPickupAnimationSettings": {"numberOfStars": -5}})"}}}};
  game.log.ExpectError(
      "moneyPickupAnimationSettings.numberOfStars: a first win cannot pay stars below zero, as -5 is");
  InAStage(game);
  const Belongings before = Held();
  Win(game);
  const Belongings after = Held();
  EXPECT_EQ(after.passedStages, before.passedStages + 1);
  EXPECT_GT(after.coins, before.coins + 50);
  EXPECT_GE(MoneyPickupAnimation::settings().numberOfStars, 0);
  EXPECT_EQ(after.diamonds, before.diamonds + MoneyPickupAnimation::settings().numberOfStars);
}

// Lives at a price each that, all together, is more than a balance can hold cost more than any wallet has.
TEST(APriceForLivesPastAnyBalance, IsNeverCheap) {
  CarJourney game{
      {.overlays = {{"LivesPriceConfig", R"({"defaultConfig": {"pricePerLife": {"cost": 858993460}}})"}}}};
  EnergyManager::instance()->SetOwnedPlayCoins(0);
  AtHome(game);
  StageFlow::OfferLives({}, {});
  game.Tap("OutOfLivesDialog/Refill");
  game.WaitFor("CurrencyPurchaseDialog");
  EXPECT_EQ(game.coins(), 100);
  EXPECT_EQ(EnergyManager::instance()->ownedPlayCoins(), 0);
}

INSTANTIATE_TEST_SUITE_P(, Exchanges, testing::ValuesIn(exchanges),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rivetta
