// Reading JSON that a server, a download or a player's file holds, by its size: an answer of one object of
// many members, a model whose node carries that many extras, and a settings file whose simulated store
// prices that many products.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "app/config/SettingsSections.h"
#include "engine/data/Json.h"
#include "engine/data/Records.h"
#include "engine/models/Gltf.h"
#include "engine/platform/SettingsFile.h"
#include "services/plugins/SimulatedStore.h"
#include "support/Fakes.h"

namespace rivetta {
namespace {

std::string ObjectOf(int64_t members) {
  std::string text = "{";
  for (int64_t i = 0; i < members; ++i) text += fmt::format(R"({}"key{}": {})", i ? ", " : "", i, i);
  return text + "}";
}

void ParseObject(benchmark::State& state) {
  const std::string text = ObjectOf(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(Json::Parse(text));
}

void ReadModelExtras(benchmark::State& state) {
  const std::string text = fmt::format(R"({{"asset": {{"version": "2.0"}}, "scenes": [{{"nodes": [0]}}],
                      "nodes": [{{"name": "box", "extras": {}}}]}})",
                                       ObjectOf(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(ReadGltf(text, "box.gltf"));
}

void ReadSettings(benchmark::State& state) {
  const TemporaryFolder folder;
  const std::filesystem::path file = folder.path / "settings.json";
  FileSystem{}.Write(file,
                     fmt::format(R"({{"simulatedStore": {{"prices": {}}}}})", ObjectOf(state.range(0))));
  for (auto _ : state) {
    const SettingsFile settings(file, SettingsSections());
    benchmark::DoNotOptimize(settings.Section<SimulatedStore::Settings>("simulatedStore"));
  }
}

// Every section that the game reads, each full of fields that it does not know.
void ReadSettingsOfMistakes(benchmark::State& state) {
  const TemporaryFolder folder;
  const std::filesystem::path file = folder.path / "settings.json";
  std::string text = "{";
  for (const SettingsFile::Reader& reader : SettingsSections()) {
    text +=
        fmt::format(R"({}"{}": {})", text.size() > 1 ? ", " : "", reader.section, ObjectOf(state.range(0)));
  }
  FileSystem{}.Write(file, text + "}");
  const log::Redirection quiet([](log::Level, std::string_view) {});
  for (auto _ : state) benchmark::DoNotOptimize(SettingsFile(file, SettingsSections()));
}

BENCHMARK(ParseObject)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadModelExtras)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadSettings)->Arg(80'000)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadSettingsOfMistakes)->Arg(80'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rivetta
