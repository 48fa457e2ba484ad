// What the saves of an exchange cost on the shipped records of a returning player, each write waiting until
// it is on the disk as the game's do: one save alone, and two real exchanges made save by save, as they were,
// beside the same exchanges made as one. Then the game's thread's time for four exchanges, with the saver
// waiting for the disk (writes behind 0) and with the saves written behind (1), and the time from handing an
// exchange over until it is on the disk, and the frame that grants a store purchase. Run it with a slow disk
// preloaded to see what the game is spared.
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

#include "ReturningPlayer.h"
#include "match3/model/level/Match3StagesDB.h"
#include "meta/lives/EnergyManager.h"
#include "meta/store/InAppBackend.h"
#include "meta/wallet/Exchange.h"
#include "rooms/state/RoomsBackend.h"
#include "services/storage/NXFileIOPrefs.h"
#include "services/storage/NXPlayerSettings.h"
#include "support/HeadlessGame.h"

namespace rivetta {
namespace {

using NXMatch3::Match3StagesDB;

WalletManager& Wallet() { return NXPlayerSettings::instance().walletManager; }

// The records of a stage won: its coins, its star, the stage passed and the life back.
void WinStage() {
  Wallet().AddCurrency(CurrencyType::coins, 72);
  Wallet().AddCurrency(CurrencyType::diamonds, 1);
  Match3StagesDB& stages = *Match3StagesDB::instance();
  stages.SetStagesPassed(stages.passedStages() + 1);
  EnergyManager::instance()->AddLifeIfNotFreeEnergy();
}

// A part paid for and fitted.
void BuyPart(bool isOwned) {
  Wallet().BuyItem({0, CurrencyType::ruby});
  auto car = RoomsBackend::instance().GetRoom("Classic");
  car->GetVisualObject("Sill")->visualObject().isOwned = isOwned;
  car->Save();
}

void OneSave(benchmark::State& state) {
  HeadlessGame game{{.waitsForTheDisk = true}};
  MakeReturningPlayer();
  for (auto _ : state) Wallet().AddCurrency(CurrencyType::coins, 1);
}

void StageWonSaveBySave(benchmark::State& state) {
  HeadlessGame game{{.waitsForTheDisk = true}};
  MakeReturningPlayer();
  for (auto _ : state) WinStage();
}

void StageWonAsOneExchange(benchmark::State& state) {
  HeadlessGame game{{.waitsForTheDisk = true}};
  MakeReturningPlayer();
  for (auto _ : state) Exchange{.why = "a stage won", .changes = WinStage}.Make();
}

void CarPartSaveBySave(benchmark::State& state) {
  HeadlessGame game{{.waitsForTheDisk = true}};
  MakeReturningPlayer();
  for (bool isOwned = true; auto _ : state) BuyPart(isOwned = !isOwned);
}

void CarPartAsOneExchange(benchmark::State& state) {
  HeadlessGame game{{.waitsForTheDisk = true}};
  MakeReturningPlayer();
  for (bool isOwned = true; auto _ : state) {
    isOwned = !isOwned;
    Exchange{.why = "a car part", .changes = [isOwned] { BuyPart(isOwned); }}.Make();
  }
}

// The exchanges that the game makes most, as their records change.
const std::function<void()> exchanges[] = {
    WinStage,
    // A room's object bought.
    [] {
      Wallet().BuyItem({0, CurrencyType::diamonds});
      auto room = RoomsBackend::instance().GetRoom("LivingRoom");
      auto object = room->GetVisualObject("lamp");
      object->visualObject().isOwned = !object->visualObject().isOwned;
      room->Save();
    },
    // A stage started.
    [] {
      EnergyManager::instance()->SpendLifeIfNotFreeEnergy();
      Match3StagesDB& stages = *Match3StagesDB::instance();
      stages.SetStagesPassed(stages.passedStages());
    },
    // Lives refilled.
    [] {
      Wallet().BuyItem({0, CurrencyType::coins});
      EnergyManager::instance()->FillEnergy();
    },
};

void MainThreadFor(benchmark::State& state) {
  HeadlessGame game{{.waitsForTheDisk = true, .writesBehind = state.range(1) != 0}};
  MakeReturningPlayer();
  const std::function<void()>& changes = exchanges[state.range(0)];
  for (auto _ : state) Exchange{.why = "measured", .changes = changes}.Make();
  NXFileIOPrefs::instance().WaitForTheWriter(std::chrono::seconds{30});
}

void HandedOverUntilOnTheDisk(benchmark::State& state) {
  HeadlessGame game{{.waitsForTheDisk = true, .writesBehind = true}};
  MakeReturningPlayer();
  for (auto _ : state) {
    Exchange{.why = "a stage won", .changes = WinStage}.Make();
    NXFileIOPrefs::instance().WaitForTheWriter(std::chrono::seconds{30});
  }
}

// A store purchase as the game takes it, each write of the saves waiting for the disk: the frame that grants
// it (the time measured), and how long until the store is told to consume it, once its grant is on the disk.
// The stand-in store's own file, written when the purchase is paid, is not counted.
void StorePurchase(benchmark::State& state) {
  HeadlessGame game{{.settings = R"({"simulatedStore": {"outcome": "Success"}})",
                     .waitsForTheDisk = true,
                     .writesBehind = true}};
  MakeReturningPlayer();
  InAppBackend& backend = *InAppBackend::instance();
  game.Step(4);
  NXFileIOPrefs::instance().WaitForTheWriter(std::chrono::seconds{30});
  std::chrono::duration<double, std::milli> untilConsumed{};
  // Within ten seconds, by the store's answer.
  benchmark::IterationCount notConsumed = 0;
  for (auto _ : state) {
    const int consumed = game.log.Count("purchaseConsumeSuccess");
    backend.PurchaseItem("coins_1000");
    const auto delivered = std::chrono::steady_clock::now();
    game.Step();
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - delivered).count());
    const auto limit = delivered + std::chrono::seconds{10};
    while (game.log.Count("purchaseConsumeSuccess") == consumed && std::chrono::steady_clock::now() < limit)
      game.Step();
    if (game.log.Count("purchaseConsumeSuccess") == consumed) {
      ++notConsumed;
    } else {
      untilConsumed += std::chrono::steady_clock::now() - delivered;
    }
  }
  const auto consumedCount = static_cast<double>(state.iterations() - notConsumed);
  state.counters["untilConsumedMs"] = consumedCount > 0 ? untilConsumed.count() / consumedCount : 0;
  state.counters["notConsumed"] = static_cast<double>(notConsumed);
}

}  // namespace

BENCHMARK(MainThreadFor)
    ->ArgNames({"exchange", "writesBehind"})
    ->ArgsProduct({{0, 1, 2, 3}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(HandedOverUntilOnTheDisk)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(StorePurchase)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);
BENCHMARK(OneSave)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(StageWonSaveBySave)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(StageWonAsOneExchange)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(CarPartSaveBySave)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(CarPartAsOneExchange)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace rivetta
