// The save of one exchange on the real disk, with the records of a player who has won a few stages and
// furnished part of the room: the files saved one after another, as single saves, beside the same files saved
// as one transaction. Two files are a stage won or a room's object bought with its price; six are every file
// that the cloud save takes.
#include <benchmark/benchmark.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "match3/model/level/Match3StagesDB.h"
#include "meta/inventory/InventoryDB.h"
#include "meta/inventory/PlayerInventory.h"
#include "meta/rating/RateCallerSettings.h"
#include "rooms/state/RoomsBackend.h"
#include "services/storage/NXPlayerSettings.h"
#include "services/storage/StoreTransaction.h"
#include "support/RoomJourney.h"

namespace rivetta {
namespace {

void ExchangeSave(benchmark::State& state) {
  const bool isTransaction = state.range(0) != 0;
  const auto files = static_cast<std::size_t>(state.range(1));
  RoomJourney game{{.waitsForTheDisk = true}};
  game.ArriveOwning({"sofa", "walls", "floor"});
  NXMatch3::Match3StagesDB::instance()->SetStagesPassed(4);
  const std::vector<std::pair<std::string, std::function<void()>>> saves = {
      {"player.bytes", [] { NXPlayerSettings::instance().Save(); }},
      {"st.bytes", [] { NXMatch3::Match3StagesDB::instance()->SaveModel(); }},
      {"r.bytes", [] { RoomsBackend::instance().Save(); }},
      {"inventory.bytes", [] { InventoryDB::instance()->SaveModel(); }},
      {"playerInventory.bytes", [] { PlayerInventory::instance().owned.Save(); }},
      {"internalRB.byte", [] { RateCallerSettings::instance()->Save(); }},
  };
  for (const auto& [name, save] : saves) save();
  for (auto _ : state) {
    std::optional<StoreTransaction> transaction;
    if (isTransaction) transaction.emplace();
    for (std::size_t file = 0; file < files; ++file) saves[file].second();
  }
  std::size_t bytes = 0;
  for (std::size_t file = 0; file < files; ++file)
    bytes += NXFileIO::instance().Read(saves[file].first)->size();
  state.counters["bytes"] = static_cast<double>(bytes);
}

BENCHMARK(ExchangeSave)
    ->ArgNames({"transaction", "files"})
    ->ArgsProduct({{0, 1}, {2, 6}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace rivetta
