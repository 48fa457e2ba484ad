// playtest: how hard are the stages for the automatic player? One line of JSON for each.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "Commands.h"
#include "ToolSession.h"
#include "match3/game/autoplay/AutoPlay.h"
#include "match3/model/level/Match3StagesDB.h"

namespace rivetta {

namespace {

using namespace NXMatch3;

// The stage counts from 1. Its 0 remains only with --all, where it selects nothing.
struct Options {
  int stage = 0;
  bool all = false;
  int runs = 20;
  int seed = 1;
  int stepCap = defaultStepCap;
};

// On standard error, and only when that is a terminal.
class ProgressBar {
 public:
  explicit ProgressBar(int total) : total(total) {}

  // Counts the run even when no bar is shown. The product is made in 64 bits so that a large count
  // does not overflow it: 5 of 20 done fills 40 * 5 / 20 = 10 of the 40 places.
  void Advance() {
    ++done;
    if (!isShown) return;
    const int filled = static_cast<int>(std::int64_t{width} * done / total);
    // Both parts are empty strings padded to a width, the first with #, and the carriage return
    // draws them over the last state.
    fmt::print(stderr, "\r[{:#<{}}{:<{}}] {}/{}", "", filled, "", width - filled, done, total);
  }

  void Erase() const {
    if (isShown) fmt::print(stderr, "\r\x1b[K");
  }

 private:
  static constexpr int width = 40;
  const bool isShown = isatty(STDERR_FILENO) != 0;
  int total;
  int done = 0;
};

std::vector<LevelDefinition> LevelsOf(const Match3StagesDB::Stage& stage) {
  // A stage of several levels lists them in multiLevelReference; otherwise its single reference is
  // wrapped in a vector, so that one loop serves both.
  const auto& references =
      stage.multiLevelReference.empty() ? std::vector{stage.levelReference} : stage.multiLevelReference;
  std::vector<LevelDefinition> levels;
  for (const auto& reference : references) {
    const LevelDefinition* level = reference.level();
    if (!level)
      throw std::runtime_error(
          fmt::format("stage {}: no level \"{}\"", stage.index + 1, reference.levelName));
    levels.push_back(*level);
  }
  return levels;
}

// Needs at least one run, which the check on --runs provides. With an odd count both indexes meet
// in the middle; with four runs of 10, 12, 15 and 20 moves they are 1 and 2, which gives (12 + 15)
// / 2.0 = 13.5.
double MedianMoves(std::vector<AutoPlayResult> runs) {
  std::ranges::sort(runs, {}, &AutoPlayResult::moves);
  return (runs[(runs.size() - 1) / 2].moves + runs[runs.size() / 2].moves) / 2.0;
}

// Answers whether every run finished.
bool PlayStage(const Match3StagesDB::Stage& stage, const Options& options, ProgressBar& progress) {
  const std::vector<LevelDefinition> levels = LevelsOf(stage);
  int moveLimit = 0;
  for (const LevelDefinition& level : levels) moveLimit += level.goals.movesCount;

  std::vector<AutoPlayResult> runs;
  std::int64_t moves = 0;
  const auto start = std::chrono::steady_clock::now();
  for (int run = 0; run < options.runs; ++run) {
    // The runs take seeds that follow each other, so --seed 5 --runs 3 plays 5, 6 and 7. Adding in
    // 64 bits avoids signed overflow near the largest int.
    runs.push_back(AutoPlay(levels, static_cast<int>(std::int64_t{options.seed} + run), options.stepCap));
    moves += runs.back().moves;
    progress.Advance();
  }
  const std::chrono::duration<double> time = std::chrono::steady_clock::now() - start;

  const auto finished = std::ranges::count_if(runs, &AutoPlayResult::isFinished);
  const double winRate =
      static_cast<double>(std::ranges::count_if(runs, &AutoPlayResult::isWin)) / options.runs;
  // The bar is cleared first so that the JSON line does not run into it on a terminal.
  progress.Erase();
  fmt::print(R"({{"stage": {}, "difficulty": "{}", "runs": {}, "finished": {}, "moveLimit": {}, )"
             R"("medianMoves": {}, "winRate": {:.4g}, "moves": {}, "seconds": {:.3f}}})"
             "\n",
             stage.index + 1, EnumName(stage.difficulty), options.runs, finished, moveLimit,
             MedianMoves(runs), winRate, moves, time.count());
  // In a pipe or a file the line would otherwise wait in the buffer while later stages play.
  std::fflush(stdout);
  return finished == options.runs;
}

void Playtest(const Options& options) {
  const ToolSession session;
  const Match3StagesDB* list = Match3StagesDB::instance();
  if (!list) throw std::runtime_error("the list of stages cannot be loaded");

  std::span stages(list->stages);
  if (options.stage > std::ssize(stages)) {
    throw std::runtime_error(
        fmt::format("there is no stage {}; the last is {}", options.stage, stages.size()));
  }
  // The option's own check keeps a chosen stage at 1 or more, and the test above keeps it within
  // the list, so the offset is in range.
  if (!options.all) stages = stages.subspan(options.stage - 1, 1);

  ProgressBar progress(static_cast<int>(stages.size()) * options.runs);
  bool isAllFinished = true;
  // `&=` lets the other stages play after one that reached the cap; only then does the command
  // fail.
  for (const auto& stage : stages) isAllFinished &= PlayStage(stage, options, progress);
  if (!isAllFinished) throw std::runtime_error("some runs reached the step cap");
}

}  // namespace

void AddPlaytestCommand(CLI::App& tool) {
  const auto options = std::make_shared<Options>();
  CLI::App& command =
      *tool.add_subcommand("playtest", "Play stages with the automatic player and report on each");
  // Exactly one of --stage and --all must be given, and disable_flag_override below refuses a
  // value such as `--all=false`.
  CLI::App& choice = *command.add_option_group("Stages")->require_option(1);
  choice.add_option("--stage", options->stage, "One stage, counted from 1")->check(CLI::PositiveNumber);
  choice
      .add_flag_callback(
          "--all", [options] { options->all = true; }, "Every stage")
      ->disable_flag_override();
  command.add_option("--runs", options->runs, "Runs of each stage")
      ->check(CLI::PositiveNumber)
      ->capture_default_str();
  command.add_option("--seed", options->seed, "Seed of the first run; the others count up")
      ->capture_default_str();
  command
      .add_option("--step-cap", options->stepCap,
                  "Steps after which a run is given up, rounded up to thousands")
      ->check(CLI::PositiveNumber)
      ->capture_default_str();
  command.callback([options] { Playtest(*options); });
}

}  // namespace rivetta
