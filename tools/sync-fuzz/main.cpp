// Plays random schedules of two or three devices on one account against a development server in this
// process, and checks the promises of the cloud save (see `SchedulePlayer.h`). Schedule N of a mode follows
// from N alone, so `--mode turns --first N --schedules 1` repeats it, and `--replay TEXT` plays one as
// printed. Each finding is cut down to the fewest steps that still break the same promise; the counts come
// last.
#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "sync-fuzz/player/SchedulePlayer.h"

namespace rivetta::syncfuzz {
namespace {

// The seeds of each mode run from `first` to first + schedules - 1, shared among the jobs. A
// replay that is not empty takes the place of the random schedules.
struct Options {
  std::vector<Mode> modes{Mode::TakingTurns, Mode::Overlapping};
  std::int64_t first = 1;
  std::int64_t schedules = 1000;
  int jobs = 1;
  bool shrinks = true;
  bool showsLines = false;
  std::filesystem::path findingsFile;
  std::string replay;
};

// One line a finding, tab-separated, as a job hands it on: mode, seed, kind, step, detail, schedule.
struct Record {
  Mode mode;
  std::int64_t seed;
  // Its logged lines are not handed on; Report gets them by playing the schedule again.
  Finding finding;
  std::string schedule;
};

// A tab or a line break inside a detail would split its record into the wrong fields or lines.
std::string OneLine(std::string text) {
  for (char& character : text) {
    if (character == '\t' || character == '\n') character = ' ';
  }
  return text;
}

// Runs seeds first + job, first + job + jobs, ... of each mode, writing counts and findings to `out`.
void RunJob(const Options& options, int job, std::ostream& out) {
  for (const Mode mode : options.modes) {
    std::int64_t played = 0, clean = 0;
    // The jobs step through the seeds in turn, so that no two play the same one. With first 1, 10
    // schedules and 3 jobs, job 0 plays 1, 4, 7 and 10, job 1 plays 2, 5 and 8, and job 2 plays 3,
    // 6 and 9.
    for (std::int64_t seed = options.first + job; seed < options.first + options.schedules;
         seed += options.jobs) {
      const Schedule schedule = Schedule::Generate(mode, seed);
      const std::optional<Finding> finding = Play(schedule);
      // `clean` does not include this schedule yet, so the message adds it when there is no
      // finding.
      if (++played % 1000 == 0) {
        fmt::print(stderr, "job {}: {} schedules of mode {}, {} clean\n", job, played, NameOf(mode),
                   clean + (finding ? 0 : 1));
        std::fflush(stderr);
      }
      if (!finding) {
        ++clean;
        continue;
      }
      out << fmt::format("finding\t{}\t{}\t{}\t{}\t{}\t{}\n", NameOf(mode), seed, finding->kind,
                         finding->step, OneLine(finding->detail), schedule.Text());
      // Flushed at once, so that a finding is already in the job's file if the job ends early.
      out.flush();
    }
    out << fmt::format("count\t{}\t{}\t{}\n", NameOf(mode), played, clean);
  }
}

// An empty field between two tabs is kept, which holds the later ones in their places; Run relies
// on the number of fields to tell the records apart.
std::vector<std::string> Split(const std::string& line) {
  std::vector<std::string> fields;
  std::stringstream in(line);
  for (std::string field; std::getline(in, field, '\t');) fields.push_back(field);
  return fields;
}

// Takes one record for each mode and kind, since shrinking plays a schedule over and over and
// would be slow for each seed.
void Report(const Options& options, const std::map<std::pair<Mode, std::string>, Record>& firsts) {
  std::ofstream findings;
  if (!options.findingsFile.empty()) findings.open(options.findingsFile, std::ios::app);
  for (const auto& [key, record] : firsts) {
    const Schedule schedule = *Schedule::Parse(record.schedule);
    const Schedule shortest = options.shrinks ? Shrink(schedule, record.finding.kind) : schedule;
    // Played once more for the step, detail and lines that belong to the shortest schedule. Should
    // this play find nothing, the finding that the job recorded is shown instead.
    const std::optional<Finding> again = Play(shortest);
    const Finding& shown = again ? *again : record.finding;
    const std::string text = fmt::format(
        "finding: {} in mode {}, seed {}, at step {}\n  {}\n  schedule: {}\n  shortest: {}\n", shown.kind,
        NameOf(record.mode), record.seed, shown.step, shown.detail, record.schedule, shortest.Text());
    fmt::print("{}", text);
    if (options.showsLines) {
      for (const std::string& line : shown.lines) fmt::print("    | {}\n", line);
    }
    std::fflush(stdout);
    if (findings.is_open()) findings << "\n" << text << std::flush;
  }
}

// Has the jobs write their records, merges these into one report and returns the exit code: 0 when
// each schedule counted was clean, otherwise 1.
int Run(const Options& options) {
  const auto start = std::chrono::steady_clock::now();
  std::vector<std::string> lines;
  // A single job runs in this process, without a fork or a file, but its records go through the
  // same text as those of several.
  if (options.jobs == 1) {
    std::stringstream out;
    RunJob(options, 0, out);
    for (std::string line; std::getline(out, line);) lines.push_back(line);
  } else {
    std::vector<std::pair<pid_t, std::filesystem::path>> children;
    for (int job = 0; job < options.jobs; ++job) {
      // The process id keeps the files of runs that go on at the same time apart.
      const std::filesystem::path file =
          std::filesystem::temp_directory_path() / fmt::format("rivetta-sync-fuzz-{}-{}", getpid(), job);
      // Text still in the buffer would be copied into the child by the fork.
      std::fflush(stdout);
      const pid_t child = fork();
      if (child == 0) {
        std::ofstream out(file);
        RunJob(options, job, out);
        // _exit runs no destructors, so the file has to be closed by hand or its last records
        // could be lost. It also skips the exit handlers and the buffers taken over from the
        // parent.
        out.close();
        _exit(0);
      }
      children.emplace_back(child, file);
    }
    for (const auto& [child, file] : children) {
      int status = 0;
      // Each file is read only after its child has ended, so it is no longer being written. The
      // other jobs go on meanwhile, and a job that failed still has its records read.
      waitpid(child, &status, 0);
      if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) fmt::print("a job ended with status {}\n", status);
      std::ifstream in(file);
      for (std::string line; std::getline(in, line);) lines.push_back(line);
      std::filesystem::remove(file);
    }
  }

  std::map<std::pair<Mode, std::string>, Record> firsts;
  std::map<Mode, std::pair<std::int64_t, std::int64_t>> counts;
  std::map<std::pair<Mode, std::string>, std::vector<std::int64_t>> seedsByKind;
  for (const std::string& line : lines) {
    const std::vector<std::string> fields = Split(line);
    // A record counts only with its full number of fields, 4 for a count and 7 for a finding, so a
    // line cut short is passed over.
    if (fields.size() == 4 && fields[0] == "count") {
      auto& [played, clean] = counts[*ModeNamed(fields[1])];
      // Each job writes its own count for a mode, so these are added up.
      played += std::stoll(fields[2]);
      clean += std::stoll(fields[3]);
    } else if (fields.size() == 7 && fields[0] == "finding") {
      const Mode mode = *ModeNamed(fields[1]);
      const std::int64_t seed = std::stoll(fields[2]);
      seedsByKind[{mode, fields[3]}].push_back(seed);
      Record record{
          mode, seed, {.kind = fields[3], .detail = fields[5], .step = std::stoi(fields[4])}, fields[6]};
      // The lines come job by job and not in the order of seeds, so a later one with a lower seed
      // takes the place of the record held. The report then shows the same seed however many jobs
      // shared the work.
      auto [found, isNew] = firsts.try_emplace({mode, fields[3]}, record);
      if (!isNew && seed < found->second.seed) found->second = record;
    }
  }
  Report(options, firsts);
  for (auto& [key, seeds] : seedsByKind) {
    std::ranges::sort(seeds);
    std::string shown;
    // Shows at most the 12 lowest seeds; the number before them still counts all of them.
    for (std::size_t i = 0; i < std::min<std::size_t>(seeds.size(), 12); ++i)
      shown += fmt::format(" {}", seeds[i]);
    fmt::print("{} in mode {}: {} schedules, seeds{}{}\n", key.second, NameOf(key.first), seeds.size(), shown,
               seeds.size() > 12 ? " ..." : "");
  }
  bool isClean = true;
  for (const Mode mode : options.modes) {
    const auto [played, clean] = counts[mode];
    isClean = isClean && played == clean;
    fmt::print("mode {}: {} schedules from seed {} to {}, {} clean\n", NameOf(mode), played, options.first,
               options.first + options.schedules - 1, clean);
  }
  fmt::print("in {:.0f} s\n",
             std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  return isClean ? 0 : 1;
}

// Plays the one schedule given as text. Returns 0 when nothing was found, 1 for a finding and 2
// when the text cannot be parsed.
int Replay(const Options& options) {
  std::string error;
  const std::optional<Schedule> schedule = Schedule::Parse(options.replay, &error);
  if (!schedule) {
    fmt::print(stderr, "rivetta-sync-fuzz: {}\n", error);
    return 2;
  }
  const std::optional<Finding> finding = Play(*schedule, options.showsLines);
  if (!finding) {
    fmt::print("every promise held\n");
    return 0;
  }
  fmt::print("{} at step {}: {}\n", finding->kind, finding->step, finding->detail);
  if (options.shrinks) fmt::print("shortest: {}\n", Shrink(*schedule, finding->kind).Text());
  return 1;
}

constexpr std::string_view usage = R"(rivetta-sync-fuzz [options]
Plays random schedules of devices on one account against a development server in this process, and checks
what the cloud save promises. Options:
  --mode M          turns, overlapping or both (both)
  --first N         the first schedule's seed (1)
  --schedules N     how many schedules of each mode (1000)
  --jobs N          processes that share the seeds (1)
  --no-shrink       shows findings as they were found
  --lines           shows the last lines that the game logged before each finding; with --replay, every
                    step and every line as they come
  --findings FILE   appends each kind of finding to FILE
  --replay TEXT     plays one schedule, as a finding shows it
  --scratch DIR     where the devices and the server keep their files (TMPDIR, else /tmp); a folder in
                    memory, such as /dev/shm, makes a run about three times as fast
)";

}  // namespace
}  // namespace rivetta::syncfuzz

int main(int argc, char** argv) {
  using namespace rivetta::syncfuzz;
  Options options;
  try {
    for (int i = 1; i < argc; ++i) {
      const std::string_view argument = argv[i];
      // Moves `i` on to the value, so that the loop does not take it for the next option.
      const auto value = [&] {
        if (i + 1 >= argc) throw std::runtime_error(std::string(argument) + " wants a value");
        return std::string(argv[++i]);
      };
      if (argument == "--mode") {
        const std::string mode = value();
        if (mode == "both") {
          options.modes = {Mode::TakingTurns, Mode::Overlapping};
        } else if (const auto named = ModeNamed(mode)) {
          options.modes = {*named};
        } else {
          throw std::runtime_error("no mode is called " + mode);
        }
      } else if (argument == "--first") {
        options.first = std::stoll(value());
      } else if (argument == "--schedules") {
        options.schedules = std::stoll(value());
      } else if (argument == "--jobs") {
        // With 0 jobs Run would start no children and play nothing, so at least one is kept.
        options.jobs = std::max(1, std::stoi(value()));
      } else if (argument == "--no-shrink") {
        options.shrinks = false;
      } else if (argument == "--lines") {
        options.showsLines = true;
      } else if (argument == "--findings") {
        options.findingsFile = value();
      } else if (argument == "--replay") {
        options.replay = value();
      } else if (argument == "--scratch") {
        // std::filesystem::temp_directory_path reads TMPDIR, so this also moves the files that
        // Run's jobs write. It has to be set before Run or Replay starts.
        setenv("TMPDIR", value().c_str(), 1);
      } else {
        // An argument that is not known prints the same help as --help, but on standard error and
        // with exit code 2.
        std::fputs(usage.data(), argument == "--help" ? stdout : stderr);
        return argument == "--help" ? 0 : 2;
      }
    }
  } catch (const std::exception& error) {
    // A number that cannot be parsed ends up here too, as std::stoll and std::stoi throw.
    std::fprintf(stderr, "rivetta-sync-fuzz: %s\n", error.what());
    return 2;
  }
  // Set before any job is forked, so the children take it over.
  rivetta::log::ShowFrom(rivetta::log::Level::Error);
  return options.replay.empty() ? Run(options) : Replay(options);
}
