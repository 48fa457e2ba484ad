// One analytics event on the real disk, by how many rows are waiting. The cap is 100 without a stream,
// and 1000 with one that cannot be reached.
#include <benchmark/benchmark.h>

#include "app/Application.h"
#include "engine/scene/World.h"
#include "services/analytics/AWSFirehoseAnalytics.h"
#include "services/analytics/MetaEvents.h"
#include "support/Fakes.h"

namespace rivetta {
namespace {

void AnalyticsEvent(benchmark::State& state) {
  const TemporaryFolder folder;
  Application game{{.platform = {.dataFolder = folder.path}}};
  auto& client = World::current().persistentScene().AddRoot("Analytics").AddComponent<AWSFirehoseAnalytics>();
  game.engine().Step();

  const Analytics::RoomItemBoughtEvent event({"Kitchen", "Table", "oak"}, {2, CurrencyType::diamonds}, 6);
  event.Send();
  auto& rows = client.model().events;
  rows = std::vector(state.range(), rows.back());
  for (auto _ : state) {
    event.Send();
    rows.pop_back();
  }
  state.counters["rowBytes"] = static_cast<double>(rows.back().dataJSON->size());
}

BENCHMARK(AnalyticsEvent)->Arg(1)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace rivetta
