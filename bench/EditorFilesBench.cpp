// What a hand-made or hostile file in the levels folder costs the editor: opening it through the open dialog,
// one edit after it (which writes the file again), and how far the process's peak memory grows. The peak
// counts from the start of the process, so run each of these alone (--benchmark_filter).
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <chrono>
#include <filesystem>
#include <functional>

#include "editor/EditorJourney.h"
#include "editor/SavedLevel.h"
#include "editor/tools/GenericLevelEditorTool.h"
#include "engine/data/Records.h"
#include "match3/model/level/LevelFile.h"
#include "support/Fakes.h"
#include "support/Resident.h"

namespace rivetta::NXMatch3 {
namespace {

LevelDefinition PlainLevel(int side) {
  LevelDefinition plain{.name = "plain", .size = {side, side}, .goals = {20, {{.collectCount = 10}}}};
  plain.EnsureSizeAndInit();
  for (SlotDefinition& slot : plain.slots) slot.slotType = SlotType::PlayingSpace;
  return plain;
}

double MillisecondsOf(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Puts the file that `make` writes in the folder as "bench.json", opens it, and paints one cell.
void OpenAndEdit(benchmark::State& state, const std::function<void(const std::filesystem::path&)>& make) {
  EditorJourney game;
  game.log.ExpectError("bench.json");
  game.Open<InGameLevelEditorScreen>();
  const std::filesystem::path file = SavedLevel::DirectoryPath() / "bench.json";
  game.disk->CreateFolders(file.parent_path());
  make(file);
  state.counters["fileMB"] = static_cast<double>(std::filesystem::file_size(file)) / 1e6;
  InGameLevelEditorScreen& editor = game.editor();
  for (GenericLevelEditorTool* tool :
       editor.toolsContainer->GetComponentsInChildren<GenericLevelEditorTool>()) {
    if (tool->settings.action == GenericLevelEditorTool::Actions::SetIce && tool->settings.level == 1)
      editor.SetActiveTool(*tool);
  }

  Resident::ForgetPeak();
  const double peak = Resident::Now().peakMB;
  const std::uint64_t bytesRead = BytesReadSoFar();
  for (auto _ : state) {
    state.counters["openMs"] = MillisecondsOf([&] { game.OpenFile("bench.json"); });
    state.counters["readMB"] = static_cast<double>(BytesReadSoFar() - bytesRead) / 1e6;
    state.counters["opened"] = game.IsShown("Autosave") ? 1 : 0;
    if (game.IsShown("MessageDialog")) game.Choose("MessageDialog", "OK");
    state.counters["editMs"] = MillisecondsOf([&] { editor.ApplyActiveToolOnPosition({0, 0}); });
  }
  state.counters["peakGrowthMB"] = Resident::Now().peakMB - peak;
  state.counters["fileAfterMB"] = static_cast<double>(std::filesystem::file_size(file)) / 1e6;
}

std::string FileText(const SavedLevel& saved) { return WriteRecord(saved, {.enumsAsNumbers = true}).Dump(); }

// An 8 x 8 level with that many steps of undo history.
void LongHistory(benchmark::State& state) {
  OpenAndEdit(state, [&](const std::filesystem::path& file) {
    const LevelDefinition plain = PlainLevel(8);
    Platform::current().fileSystem().Write(
        file, FileText({plain, std::vector(static_cast<std::size_t>(state.range(0)), plain)}));
  });
}
BENCHMARK(LongHistory)->Arg(20)->Arg(300)->Arg(1100)->Arg(3000)->Unit(benchmark::kMillisecond)->Iterations(1);

// The largest board with that many undo and redo steps: the editor keeps 20 of both together.
void LargestLevel(benchmark::State& state) {
  OpenAndEdit(state, [&](const std::filesystem::path& file) {
    const LevelDefinition plain = PlainLevel(maxLevelSide);
    const auto steps = [&](int arg) {
      return std::vector(static_cast<std::size_t>(state.range(arg)), plain);
    };
    Platform::current().fileSystem().Write(file, FileText({plain, steps(0), steps(1)}));
  });
}
BENCHMARK(LargestLevel)
    ->Args({20, 0})
    ->Args({20, 1})
    ->Args({20, 20})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// 30 million numbers under a key that no level has.
void ManyNumbers(benchmark::State& state) {
  OpenAndEdit(state, [](const std::filesystem::path& file) {
    std::string numbers(60'000'000 - 1, '0');
    for (std::size_t i = 1; i < numbers.size(); i += 2) numbers[i] = ',';
    std::string text = FileText({PlainLevel(3)});
    text.pop_back();
    Platform::current().fileSystem().Write(file, text + R"(,"notes":[)" + numbers + "]}");
  });
}
BENCHMARK(ManyNumbers)->Unit(benchmark::kMillisecond)->Iterations(1);

// A number of 60 million digits, and as many members of one object as a file may hold values, with long keys
// that all begin alike.
void LongNumberAndKeys(benchmark::State& state) {
  OpenAndEdit(state, [&](const std::filesystem::path& file) {
    std::string text = FileText({PlainLevel(3)});
    if (state.range(0) == 0) {
      text.insert(text.find(R"("versionIndex":)") + 15, std::string(60'000'000, '7'));
    } else {
      std::string members;
      for (std::size_t i = SavedLevel::largestValueCount - 1000; i > 0; --i) {
        members += fmt::format(R"("{}{}":0,)", std::string(30, 'k'), i);
      }
      members.back() = '}';
      text.pop_back();
      text += R"(,"notes":{)" + members + "}";
    }
    Platform::current().fileSystem().Write(file, text);
  });
}
BENCHMARK(LongNumberAndKeys)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

// A 4 x 4 level that holds 10,000 cells.
void SurplusCells(benchmark::State& state) {
  OpenAndEdit(state, [](const std::filesystem::path& file) {
    SavedLevel surplus{PlainLevel(4)};
    surplus.level->slots.resize(10'000);
    Platform::current().fileSystem().Write(file, FileText(surplus));
  });
}
BENCHMARK(SurplusCells)->Unit(benchmark::kMillisecond)->Iterations(1);

// A sparse file of 1 GiB.
void HugeFile(benchmark::State& state) {
  OpenAndEdit(state, [](const std::filesystem::path& file) {
    Platform::current().fileSystem().Write(file, "{");
    std::filesystem::resize_file(file, std::uintmax_t{1} << 30);
  });
}
BENCHMARK(HugeFile)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace rivetta::NXMatch3
