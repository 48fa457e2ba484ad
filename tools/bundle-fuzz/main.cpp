// Puts damaged and crafted bundles through the bundle reader, and whatever loads through a read of every file
// it lists, to find what crashes it, stalls it, swells it or reads back wrong; and bundles packed afresh,
// which must read back as they were packed.
//
// Input N of seed S follows from the two alone, so `--seed S --first N --inputs 1` repeats it, and `--save
// DIR` keeps each input that failed a check, and the one in hand when the process dies. A finding is one line
// that starts with "finding"; the counts come last.
#include <fmt/core.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Mutations.h"
#include "Zips.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "services/bundles/files/AssetBundle.h"
#include "support/Bombs.h"
#include "support/Resident.h"

#ifdef __SANITIZE_ADDRESS__
// What the address sanitizer offers a program, declared here since the compiler ships no header for it.
extern "C" {
int __sanitizer_install_malloc_and_free_hooks(void (*onMalloc)(const volatile void*, std::size_t),
                                              void (*onFree)(const volatile void*));
std::size_t __sanitizer_get_allocated_size(const volatile void* memory);
void __sanitizer_set_death_callback(void (*callback)());
}
#endif

namespace rivetta::fuzz {
namespace {

using Clock = std::chrono::steady_clock;
using Contents = std::map<std::string, std::string>;

// A bundle to start from. What its files hold, where that is known: then it must read back so.
struct Base {
  std::string kind;
  std::string bytes;
  // An honest bundle must open and give each file it lists as long as it is unchanged; for others,
  // refusal is no finding.
  bool isHonest = false;
  // Empty where the contents are not known beforehand. Names that follow the echo form can still
  // be checked then.
  std::optional<Contents> contents;
  // What its files read as, whole.
  Contents reference{};
};

// Files named "echo/N/..." hold their own name over and over, N bytes of it, so that a zip made by any
// writer says what it must read back as.
std::optional<std::string> EchoOf(const std::string& name) {
  if (!name.starts_with("echo/")) return std::nullopt;
  const std::size_t slash = name.find('/', 5);
  if (slash == name.npos) return std::nullopt;
  std::size_t size = 0;
  const char* digits = name.data() + 5;
  // The number must reach right up to the slash, so "echo/12x/a" is no echo. The cap of 16 MiB
  // keeps a damaged name from making this build a huge string.
  if (std::from_chars(digits, name.data() + slash, size).ptr != name.data() + slash || size > (16u << 20))
    return std::nullopt;
  std::string content;
  while (content.size() < size) content += name;
  // Whole copies of the name overshoot and are cut back: "echo/20/a" has 9 bytes, so three copies
  // make 27, of which 20 stay.
  content.resize(size);
  return content;
}

// A name as a finding shows it: escaped, and cut short.
std::string Shown(const std::string& name) {
  // The cut comes before the escaping, so the 60 counts the name's own bytes and not what the
  // escapes add.
  std::string shown = log::Escaped(name.substr(0, 60));
  return name.size() > 60 ? fmt::format("{}… ({} bytes)", shown, name.size()) : shown;
}

// A file that cannot be opened gives an empty string and no error.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

// Makes names and sizes only: Crowd(3, 5) is "0.json", "1.json" and "2.json" at 5 bytes each.
std::vector<std::pair<std::string, std::size_t>> Crowd(int count, std::size_t size = 0) {
  std::vector<std::pair<std::string, std::size_t>> files;
  for (int i = 0; i < count; ++i) files.emplace_back(fmt::format("{}.json", i), size);
  return files;
}

Contents Levels(RandomGenerator& random, int count) {
  Contents files;
  for (int i = 0; i < count; ++i) {
    std::string& text = files[fmt::format("levels/{:03}.json", i)];
    for (int line = random.Range(0, 400); line > 0; --line)
      text += fmt::format("{{\"cell\": {}}}\n", random.Next() % 9);
    // About one file in three ends in random bytes, which hardly compress, after lines that
    // compress well.
    if (random.Range(0, 3) == 0) {
      for (int byte = random.Range(0, 3000); byte > 0; --byte) text += static_cast<char>(random.Next());
    }
  }
  return files;
}

// Files of names and contents that the packer may meet: folders, spaces, letters beyond ASCII, and sizes on
// either side of where it stops storing.
Contents AnyFiles(RandomGenerator& random) {
  static constexpr std::string_view pieces[] = {
      "a", "B", "7", "-", "_", ".", "/", " ", "\xc3\xa9", "\xe6\x97\xa5", "json"};
  static constexpr std::size_t sizes[] = {0, 1, 2, 8191, 8192, 8193, 65535, 65536};
  Contents files;
  for (int count = random.Range(1, 13); count > 0; --count) {
    std::string name;
    for (int piece = random.Range(1, 40); piece > 0; --piece)
      name += pieces[random.Range(0, std::size(pieces))];
    // As a folder's files are named: parts between "/", none empty, "." or "..".
    std::string plain;
    // `<=` lets the last part through even when it is empty, and `to + 1` then ends the loop.
    // "a//../B" splits into "a", "", ".." and "B", which leaves "a/B".
    for (std::size_t from = 0; from <= name.size();) {
      const std::size_t to = std::min(name.find('/', from), name.size());
      const std::string part = name.substr(from, to - from);
      if (!part.empty() && part != "." && part != "..") plain += (plain.empty() ? "" : "/") + part;
      from = to + 1;
    }
    // A name made of nothing but dots and slashes can lose all its parts, and a file needs some
    // name.
    name = plain.empty() ? "x" : plain;
    // Nor is a file a folder of another's path.
    if (std::ranges::any_of(files, [&](const auto& file) {
          // With "a/B" already there, "a" is dropped, and the other way round. The slash in the
          // comparison keeps "ab" and "a" apart. Since files are dropped here, and a repeated name
          // replaces the earlier file, fewer files may come out than were drawn.
          return name.starts_with(file.first + "/") || file.first.starts_with(name + "/");
        }))
      continue;
    // Half the files get a size from the list of edges, the others any size below 50,000.
    const std::size_t size = random.Range(0, 2) ? sizes[random.Range(0, std::size(sizes))]
                                                : static_cast<std::size_t>(random.Range(0, 50'000));
    std::string content(size, '\0');
    // Three sorts of content: zeros, which compress the most, random bytes, which hardly do, and a
    // repeated word between the two.
    const int kind = random.Range(0, 3);
    for (std::size_t i = 0; i < size; ++i) {
      content[i] = kind == 0 ? '\0' : kind == 1 ? static_cast<char>(random.Next()) : "level "[i % 6];
    }
    files[name] = std::move(content);
  }
  return files;
}

std::vector<Base> HonestBases(const std::vector<std::filesystem::path>& folders) {
  std::vector<Base> bases;
  // A fixed seed, so the bases made here are the same whatever --seed says. Bundles from the
  // folders join the same list, and an input picks by the list's length, so repeating an input
  // takes the same folders as well.
  RandomGenerator random(1);
  for (const int count : {1, 2, 5, 17, 60}) {
    // The files are kept beside the packed bytes, so that a read can be compared with what went in
    // and not just with another read.
    Contents files = Levels(random, count);
    bases.push_back({fmt::format("packed {}", count), AssetBundle::Pack("packed", files), true, files});
  }
  for (const auto& [count, comment] : {std::pair{1, ""}, std::pair{12, "stored"}}) {
    std::vector<std::pair<std::string, std::string>> files;
    Contents contents;
    for (const auto& [name, text] : Levels(random, count)) {
      files.emplace_back(name, text);
      contents[name] = text;
    }
    bases.push_back({fmt::format("stored {}", count), StoredZip(files, comment), true, contents});
  }
  {
    // No contents are given for this one, so its unchanged form is checked through names that
    // follow the echo form, and its damaged forms against the reference that Run reads.
    Base inner{"zip in a zip", ZipHoldingAZip(300), true, std::nullopt};
    bases.push_back(std::move(inner));
  }
  bases.push_back({"long names", ZipOfLongNames(40, 700, Spelling::alike, false), true, std::nullopt});
  bases.push_back({"wide names", ZipOfLongNames(40, 300, Spelling::wide, false), true, std::nullopt});
  for (const std::filesystem::path& folder : folders) {
    // A folder that does not exist is passed over without a word.
    if (!std::filesystem::exists(folder)) continue;
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
      const std::string extension = file.path().extension().string();
      if (!file.is_regular_file() || (extension != ".zip" && extension != AssetBundle::extension)) continue;
      // Whatever lies in the folders counts as honest: a .zip there that the reader refuses, or a
      // file in it that cannot be read, becomes a finding.
      bases.push_back({file.path().filename().string(), ReadFile(file.path()), true, std::nullopt});
    }
  }
  return bases;
}

// Small forms of every bomb, and of every trick a reader might fall for.
std::vector<Base> CraftedBases() {
  // Leaves isHonest false and the contents empty, so the reader may refuse these; the bounds on
  // time and memory and the checks on names hold for them all the same.
  const auto crafted = [](std::string kind, std::string bytes) {
    return Base{std::move(kind), std::move(bytes)};
  };
  return {
      crafted("false record in the comment",
              ZipOfZeros(Crowd(300), "crowd " + FalseClosingRecord(1) + " on")),
      crafted("zip64 claiming 1", ZipOfZeros(Crowd(300), "crowd", {.zip64 = true, .claimedFiles = 1})),
      crafted("zip64", ZipOfZeros(Crowd(3, 5), "large", {.zip64 = true})),
      crafted("records repeated", ZipOfZeros(Crowd(40), "crowd", {.copies = 30})),
      crafted("records a byte over",
              ZipOfZeros(Crowd(2), "long", {.copies = 30, .copiesBeyond = 1}, {.comment = 300})),
      crafted("directory counted as 0", DirectoryOfNothing(3000)),
      crafted("directory beyond its count", DirectoryOfNothing(3000, 2, 100)),
      crafted("field flood", ZipOfZeros(Crowd(3, 2), "fields", {}, {.local = 300, .central = 300})),
      crafted(
          "directory over its record",
          ZipOfZeros(Crowd(20, 2), "over", {.zip64 = true, .directoryOverRecord = true}, {.central = 30})),
      crafted("hidden directory",
              ZipOfZeros(Crowd(60, 2), "hidden",
                         {.zip64 = true, .directoryOverRecord = true, .hiddenEntries = 1})),
      crafted("hidden entries",
              ZipOfZeros(Crowd(16, 2), "hidden",
                         {.zip64 = true, .directoryOverRecord = true, .hiddenEntries = 16}, {.local = 100})),
      crafted("names alike, shared header", ZipOfLongNames(200, 300, Spelling::alike, true)),
      crafted("wide names, shared header", ZipOfLongNames(200, 300, Spelling::wide, true)),
      crafted("bomb", ZipOfZeros({{"model.glb", 64u << 20}})),
      crafted("empty blocks", ZipOfEmptyBlocks(20'000)),
      crafted("many small bombs", ZipOfZeros(Crowd(40, 1u << 20))),
      crafted("padded with coded blocks", ZipOfPaddedFiles(1, 320 << 10, Padding::coded)),
      crafted("each padded with coded blocks", ZipOfPaddedFiles(64, 16 << 10, Padding::coded)),
      crafted("padded with fixed blocks", ZipOfPaddedFiles(4, 64 << 10, Padding::fixed)),
      crafted("padded with stored blocks", ZipOfPaddedFiles(4, 64 << 10, Padding::stored)),
  };
}

// The bombs at their full size, a few of which take seconds in a reader that searches.
std::vector<Base> FullSizeBases() {
  // Like the helper in CraftedBases, it marks nothing as honest. The bundles added after this list
  // are marked so, and for them a refusal is a finding.
  const auto crafted = [](std::string kind, std::string bytes) {
    return Base{std::move(kind), std::move(bytes)};
  };
  std::vector<Base> bases = {
      crafted("full: directory over its record",
              ZipOfZeros(Crowd(500, 2), "over", {.zip64 = true, .directoryOverRecord = true},
                         {.central = 16'383})),
      crafted("full: hidden directory",
              ZipOfZeros(Crowd(4095, 2), "hidden",
                         {.zip64 = true, .directoryOverRecord = true, .hiddenEntries = 1})),
      crafted(
          "full: hidden entries",
          ZipOfZeros(Crowd(16, 2), "hidden",
                     {.zip64 = true, .directoryOverRecord = true, .hiddenEntries = 16}, {.local = 16'383})),
      crafted("full: records of one long name",
              ZipOfZeros({{std::string(65'535, 'n'), 0}}, "long", {.copies = 2'977, .copiesBeyond = 1},
                         {.comment = 65'535})),
      crafted("full: names alike", ZipOfLongNames(4096, 7'029, Spelling::alike, true)),
      crafted("full: wide names", ZipOfLongNames(4096, 7'029, Spelling::wide, true)),
      crafted("full: 60,000 behind a false record",
              ZipOfZeros(Crowd(60'000), "crowd " + FalseClosingRecord(1))),
      crafted("full: 524,288 counted as 0", DirectoryOfNothing(524'288)),
      crafted("full: field flood", ZipOfZeros(Crowd(500, 2), "fields", {}, {.central = 16'383})),
      crafted("full: long names alike", ZipOfLongNames(2048, 7'029, Spelling::alike, false)),
      crafted("full: empty blocks", ZipOfEmptyBlocks(24'000'000)),
      crafted("full: padded with coded blocks", ZipOfPaddedFiles(1, 16 << 20, Padding::coded)),
      crafted("full: 4096 padded with coded blocks", ZipOfPaddedFiles(4096, 4 << 10, Padding::coded)),
      crafted("full: padded with fixed blocks", ZipOfPaddedFiles(1, 16 << 20, Padding::fixed)),
  };
  // The costliest that a bundle may be, in one file and in many, each with the blocks that it may have.
  bases.push_back({"full: the costliest", ZipOfCostliestFiles(1, 16 << 20, 0), true});
  bases.push_back({"full: the costliest in many files", ZipOfCostliestFiles(4096, 1 << 10, 1), true});
  bases.push_back({"full: names alike, honest", ZipOfLongNames(4096, 1'000, Spelling::alike, false), true});
  bases.push_back({"full: zip in a zip", ZipHoldingAZip(4'095), true});
  return bases;
}

// `kind` is a fixed phrase, by which findings are counted and repeats recognised, so anything that
// varies from input to input, such as a name or a time, belongs in `detail`.
struct Problem {
  std::string kind;
  std::string detail;
};

#ifdef __SANITIZE_ADDRESS__
// The bounds on time hold for a release build. The sanitizers make every allocation, exception and checked
// access take several times as long.
constexpr double slowness = 4;
#else
constexpr double slowness = 1;
#endif

// The times are those of a release build. Check multiplies both by `slowness`, also when they come
// from the command line: under the address sanitizer 50 ms becomes 200 and 150 ms becomes 600.
struct Limits {
  // Opening may take this long, and opening and reading every file that it lists the other, whatever they
  // hold and whether or not they turn out to be damaged.
  double openMilliseconds = 50;
  double milliseconds = 150;
  // Opening may hold this much beyond the bundle's own bytes: an index.
  double indexMB = 8;
  // When false, the measured growth is 0, so the bound on the index cannot be passed.
  bool measureMemory = true;
};

// Each checked input ends up as either loaded or refused, and an open that throws counts as
// refused. The sum over `byKind` can exceed `inputs`, as an input with several mutations adds to
// several kinds. `findings` counts reports, and `byFinding` the problems in them.
struct Counts {
  std::uint64_t inputs = 0, loaded = 0, refused = 0, filesRead = 0, filesUnread = 0, findings = 0;
  std::map<std::string, std::uint64_t> byKind;
  std::map<std::string, std::uint64_t> byFinding;
};

// What the process holds on the heap, so that a peak can be taken around one input.
class Memory {
 public:
  // Measures in one of two ways: under the address sanitizer it adds up allocations through hooks,
  // and otherwise it asks for the peak of the process's resident memory. Start must come before
  // the work that is measured, and GrowthMB straight after it.
  explicit Memory(bool isOn) : isOn(isOn) {}
  void Start() {
    if (!isOn) return;
#ifdef __SANITIZE_ADDRESS__
    // Brings the peak down to what is held now. Without this the largest input so far would hide
    // or inflate the growth of the later ones.
    peak = startBytes = Live();
#else
    // The old peak is dropped before the new one is read; in the other order an earlier, higher
    // peak would become the start and hide this input's growth.
    Resident::ForgetPeak();
    startMB = Resident::Now().peakMB;
#endif
  }
  double GrowthMB() const {
    if (!isOn) return 0;
#ifdef __SANITIZE_ADDRESS__
    // Cannot wrap: Start sets both to the same value, and OnMalloc only ever raises the peak.
    return static_cast<double>(peak - startBytes) / (1 << 20);
#else
    return Resident::Now().peakMB - startMB;
#endif
  }

#ifdef __SANITIZE_ADDRESS__
  // Static because the hooks are plain functions that get no object to work on.
  static inline std::size_t live = 0, peak = 0;
  static std::size_t Live() { return live; }
#endif

 private:
  bool isOn;
  double startMB = 0;
  std::size_t startBytes = 0;
};

#ifdef __SANITIZE_ADDRESS__
extern "C" void OnMalloc(const volatile void*, std::size_t size) {
  Memory::live += size;
  Memory::peak = std::max(Memory::peak, Memory::live);
}
extern "C" void OnFree(const volatile void* memory) {
  const std::size_t size = __sanitizer_get_allocated_size(memory);
  // Memory taken before main installed the hooks was never added, so freeing it could bring the
  // sum below zero; it stops at 0 and does not wrap.
  Memory::live -= std::min(Memory::live, size);
}
#endif

// The input in hand, for when the process dies of it.
struct InHand {
  // Points at a string that Check's caller owns, so it is null except while Check runs.
  const std::string* bytes = nullptr;
  std::string description;
  std::string savePath;
};
// Global because a signal handler and the sanitizer's callback are given nothing through which
// they could reach the Run.
InHand inHand;

void SaveInHand() {
  // Between inputs there is nothing to keep, and without --save there is nowhere to keep it.
  if (!inHand.bytes || inHand.savePath.empty()) return;
  if (std::FILE* file = std::fopen(inHand.savePath.c_str(), "wb")) {
    std::fwrite(inHand.bytes->data(), 1, inHand.bytes->size(), file);
    std::fclose(file);
  }
  std::fprintf(stderr, "\nfinding: died on %s, kept as %s\n", inHand.description.c_str(),
               inHand.savePath.c_str());
}

extern "C" void OnFatalSignal(int signal) {
  SaveInHand();
  // With the default action back, raising the signal again ends the process the way it would have
  // ended, so whoever started it sees the true signal and the handler does not run twice.
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

class Run {
 public:
  Run(std::int64_t seed, Limits limits, std::filesystem::path saveFolder, std::vector<Base> honest,
      std::vector<Base> crafted, std::vector<Base> fullSize)
      : seed(seed),
        limits(limits),
        saveFolder(std::move(saveFolder)),
        honest(std::move(honest)),
        crafted(std::move(crafted)),
        fullSize(std::move(fullSize)),
        memory(limits.measureMemory) {
    // Warnings from these first loads are dropped, since a base that does not load is reported
    // later, when an input uses it unchanged.
    const log::Redirection quiet([](log::Level, std::string_view) {});
    // `this->` is needed: the bare name means the constructor's parameter, which has been moved
    // from.
    for (Base& base : this->honest) {
      if (const Handle<AssetBundle> bundle = AssetBundle::LoadFromMemory(base.bytes)) {
        for (const std::string& name : bundle->GetAllAssetNames()) {
          // A file that cannot be read gets no reference, so a damaged copy of this base is not
          // compared for that name.
          if (std::optional<std::string> content = bundle->Read(name))
            base.reference[name] = std::move(*content);
        }
        bundle->Unload();
      }
    }
  }

  void Input(std::uint64_t index) {
    // Each input gets a generator of its own, made from the seed and its number, so --first can
    // start anywhere without running the inputs before it. The product is taken unsigned because
    // it may overflow, which is undefined for signed numbers.
    RandomGenerator random(
        static_cast<std::int64_t>(static_cast<std::uint64_t>(seed) * 0x9E3779B97F4A7C15ull ^ index));
    // Out of 1000 rolls, 1 takes a full-size bomb, 79 an honest bundle as it is, 50 one packed
    // afresh, 70 a crafted one as it is, and the other 800 damage a bundle.
    const int roll = random.Range(0, 1000);
    const Base* base = nullptr;
    std::string kind;
    std::string bytes;
    bool isUnchanged = false;
    // Must be cleared for each input, or the donor of an earlier one would excuse a wrong read in
    // this one.
    donor = nullptr;
    // Without full-size bombs this roll falls through to the honest bundles, so --no-full-size
    // changes what such an input is.
    if (roll < 1 && !fullSize.empty()) {
      // Picks by the input's number and not by a draw, so a long run goes through the list: with
      // 18 bombs, input 19,400 takes number 19 % 18 = 1.
      base = &fullSize[index / 1000 % fullSize.size()];
      kind = base->kind;
      isUnchanged = true;
    } else if (roll < 80) {
      base = &honest[random.Range(0, static_cast<int>(honest.size()))];
      kind = "honest";
      isUnchanged = true;
    } else if (roll < 130) {
      // The packer's, afresh: it must read back as it was packed, and pack the same again.
      Contents files = AnyFiles(random);
      Base fresh{"packed afresh", AssetBundle::Pack("fresh", files), true, files};
      ++counts.inputs;
      ++counts.byKind[fresh.kind];
      // Packs the same files a second time, since packing must not depend on anything but the
      // files and the name.
      if (AssetBundle::Pack("fresh", files) != fresh.bytes) {
        Report(fmt::format("input {} of seed {} (packed afresh)", index, seed), fresh, fresh.bytes,
               {{"packing that does not repeat", "the same files packed into other bytes"}});
      }
      // Returns from here because this input is counted already, and because `fresh` lives only in
      // this branch.
      Check(index, fresh.kind, fresh, fresh.bytes, true);
      return;
    } else if (roll < 200) {
      base = &crafted[random.Range(0, static_cast<int>(crafted.size()))];
      kind = "crafted: " + base->kind;
      isUnchanged = true;
    } else {
      // Four in five start from an honest bundle, whose contents or reference allow the reads to
      // be compared; a crafted one has neither.
      const bool fromHonest = random.Range(0, 5) > 0;
      base = fromHonest ? &honest[random.Range(0, static_cast<int>(honest.size()))]
                        : &crafted[random.Range(0, static_cast<int>(crafted.size()))];
      // A copy, as mutations edit in place and the base serves later inputs too.
      bytes = base->bytes;
      // Drawn from the honest ones, so that what its files hold is known if they turn up in the
      // result. It may be the same bundle as the base.
      const Base& other = honest[random.Range(0, static_cast<int>(honest.size()))];
      donor = &other;
      std::vector<std::string> names;
      // Three in four get a single mutation, the rest two to four, each working on what the one
      // before it left.
      for (int count = random.Range(0, 4) == 0 ? random.Range(2, 5) : 1; count > 0; --count) {
        const Mutation& mutation = Mutations()[random.Range(0, static_cast<int>(Mutations().size()))];
        // A mutation that throws is a fault of the fuzzer and not a finding. The bytes are tested
        // as it left them, and its name still counts.
        try {
          mutation.apply(random, bytes, other.bytes);
        } catch (const std::exception& error) {
          fmt::print(stderr, "the mutation {} of input {} failed: {}\n", mutation.name, index, error.what());
        }
        names.emplace_back(mutation.name);
      }
      kind = fmt::format("{}", fmt::join(names, " + "));
      for (const std::string& name : names) ++counts.byKind["damaged: " + name];
      if (names.size() > 1) ++counts.byKind["damaged more than once"];
    }
    ++counts.inputs;
    // Damaged inputs were counted above, once for each mutation.
    if (isUnchanged) ++counts.byKind[kind];
    Check(index, kind, *base, isUnchanged ? base->bytes : bytes, isUnchanged);
  }

  void Print() const {
    fmt::print("seed {}: {} inputs, {} loaded, {} refused; {} files read, {} unread; {} findings\n", seed,
               counts.inputs, counts.loaded, counts.refused, counts.filesRead, counts.filesUnread,
               counts.findings);
    for (const auto& [finding, count] : counts.byFinding) fmt::print("  finding {}: {}\n", finding, count);
    for (const auto& [kind, count] : counts.byKind) fmt::print("  {}: {}\n", kind, count);
  }

  const Counts& totals() const { return counts; }

 private:
  // Opens the bytes, reads all they list and gathers each problem on the way, so that one input
  // makes one report from here. `isUnchanged` decides how strict it is: damaged bytes may be
  // refused or have files that do not read, but must not crash, throw, run over a bound or give
  // wrong contents.
  void Check(std::uint64_t index, const std::string& kind, const Base& base, const std::string& bytes,
             bool isUnchanged) {
    const std::string description =
        fmt::format("input {} of seed {} ({}, from {})", index, seed, kind, base.kind);
    // Set before the reader sees the bytes, so that the handlers can name and keep them if it
    // dies.
    inHand.bytes = &bytes;
    inHand.description = description;
    inHand.savePath =
        saveFolder.empty() ? "" : (saveFolder / fmt::format("seed{}-input{}.zip", seed, index)).string();

    std::vector<Problem> problems;
    int warnings = 0;
    std::string lastWarning;
    {
      const log::Redirection quiet([&](log::Level level, std::string_view line) {
        if (level == log::Level::Error)
          problems.emplace_back("an error line", fmt::format("an error line: {}", line));
        if (level >= log::Level::Warning) {
          ++warnings;
          // Copies the text, as the view may not outlive the call.
          lastWarning = line;
        }
      });
      // Copied before the clock and the memory count start, so the copy is not charged to the
      // reader. The original stays for the report and for saving.
      std::string copy = bytes;
      memory.Start();
      const Clock::time_point start = Clock::now();
      Handle<AssetBundle> bundle;
      try {
        bundle = AssetBundle::LoadFromMemory(std::move(copy));
      } catch (const std::exception& error) {
        problems.emplace_back("opening threw", fmt::format("opening threw {}", error.what()));
      }
      // Time and growth are taken at once, before anything else allocates or runs. They are taken
      // after a throw too, so a slow failure is still noticed.
      const double openMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
      const double openMB = memory.GrowthMB();
      const double sizeMB = static_cast<double>(bytes.size()) / (1 << 20);
      // The bundle's own bytes are held already.
      if (openMB > limits.indexMB)
        problems.emplace_back(
            "memory over the bound",
            fmt::format("opening took {:.1f} MB beyond the bundle's {:.1f} MB", openMB, sizeMB));
      // The reads that follow may each warn of a damaged file.
      if (warnings > 1)
        problems.emplace_back("more than one warning",
                              fmt::format("{} warnings on opening, the last {}", warnings, lastWarning));
      double readMB = 0, readMs = 0;
      // `bundle` is empty after a refusal and after a throw alike.
      if (bundle) {
        ++counts.loaded;
        readMB = ReadAll(*bundle, base, isUnchanged, problems, readMs);
        bundle->Unload();
      } else {
        ++counts.refused;
        if (base.isHonest && isUnchanged)
          problems.emplace_back("an honest bundle refused",
                                lastWarning.empty() ? "without a warning" : lastWarning);
      }
      // Opening it and reading each file once, as the game reads a bundle whole, and not the checks.
      const double totalMs = openMs + readMs;
      // Two bounds: opening that takes 60 ms is over its own 50 in a release build, even when the
      // total is well below 150.
      if (openMs > limits.openMilliseconds * slowness || totalMs > limits.milliseconds * slowness) {
        problems.emplace_back(
            "time over the bound",
            fmt::format("{:.0f} ms (opening {:.0f} ms), reading {:.1f} MB", totalMs, openMs, readMB));
      }
    }
    if (!problems.empty()) Report(description, base, bytes, problems);
    // The string may be gone once this returns, and a death between inputs must not be blamed on
    // it.
    inHand.bytes = nullptr;
  }

  // Adds the time that the first read of each file takes to `readMs`.
  double ReadAll(const AssetBundle& bundle, const Base& base, bool isUnchanged,
                 std::vector<Problem>& problems, double& readMs) {
    double readMB = 0;
    std::set<std::string> seen;
    for (const std::string& name : bundle.GetAllAssetNames()) {
      // `second` is false when the name was there before. Such a name is read and checked again
      // like any other.
      if (!seen.insert(name).second)
        problems.emplace_back("a name listed twice", fmt::format("{} is listed twice", Shown(name)));
      if (!bundle.Contains(name))
        problems.emplace_back("a listed name not contained",
                              fmt::format("{} is listed but not contained", Shown(name)));
      std::optional<std::string> content;
      try {
        const Clock::time_point start = Clock::now();
        content = bundle.Read(name);
        // Reached only if the read returns, so the time of a read that throws is not added.
        readMs += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
      } catch (const std::exception& error) {
        problems.emplace_back("reading threw", fmt::format("reading {} threw {}", Shown(name), error.what()));
      }
      // Also holds after a throw, so an honest file whose read throws shows both problems.
      if (!content) {
        ++counts.filesUnread;
        if (base.isHonest && isUnchanged)
          problems.emplace_back("an honest file unread", fmt::format("honest {} unread", Shown(name)));
        continue;
      }
      ++counts.filesRead;
      readMB += static_cast<double>(content->size()) / (1 << 20);
      // What it must read back as: what it was packed from, or its echo, or in a damaged bundle what the
      // same name reads as in the whole one.
      std::optional<std::string> expected;
      // Packed contents come first, for damaged bundles too: damage may lose a file, but one that
      // reads must read right. A name that damage has altered is unknown here, and then nothing is
      // compared.
      if (base.contents) {
        if (const auto known = base.contents->find(name); known != base.contents->end())
          expected = known->second;
        else if (isUnchanged)
          problems.emplace_back("a name never packed",
                                fmt::format("{} is listed but was never packed", Shown(name)));
      } else if (isUnchanged) {
        // An unchanged bundle is not held against its reference, since that came from the same
        // reader and would only compare it with itself. A name that is no echo leaves nothing to
        // compare with.
        expected = EchoOf(name);
      } else if (const auto known = base.reference.find(name); known != base.reference.end()) {
        expected = known->second;
      }
      // Spliced in, a file of the other bundle reads as it does there.
      const auto isDonors = [&] {
        if (!donor) return false;
        // Packed contents are preferred, and what the reader gave stands in where there are none.
        const Contents& theirs = donor->contents ? *donor->contents : donor->reference;
        const auto known = theirs.find(name);
        return known != theirs.end() && known->second == *content;
      };
      // The donor is asked only after a mismatch. Two packed bases both hold "levels/000.json"
      // with different text, so after a splice either text is right.
      if (expected && *content != *expected && !isDonors()) {
        problems.emplace_back("a read that differs",
                              fmt::format("{} reads back {} bytes that differ from the {} it holds",
                                          Shown(name), content->size(), expected->size()));
      }
      // Read again to catch a first read that leaves something changed behind it, such as a cache.
      // This read is not timed.
      if (bundle.Read(name) != content)
        problems.emplace_back("a read that differs the second time",
                              fmt::format("{} reads differently again", Shown(name)));
    }
    // The first name is built by count, because the literal "\0" would turn into an empty string.
    if (bundle.Read(std::string(1, '\0')) || bundle.Read("absent\x01name"))
      problems.emplace_back("an unlisted name that reads", "a file that is not listed reads");
    // The checks above look only at names that are listed; the number shows a packed file that is
    // missing from the list.
    if (isUnchanged && base.contents && bundle.GetAllAssetNames().size() != base.contents->size())
      problems.emplace_back(
          "another number of files",
          fmt::format("{} files listed of {}", bundle.GetAllAssetNames().size(), base.contents->size()));
    return readMB;
  }

  void Report(const std::string& description, const Base& base, const std::string& bytes,
              const std::vector<Problem>& problems) {
    // Counted before the early return below, so the totals include reports that are not shown.
    ++counts.findings;
    std::vector<std::string> details;
    for (const Problem& problem : problems) {
      ++counts.byFinding[problem.kind];
      details.push_back(problem.kind + ": " + problem.detail);
    }
    // The same problems with the same bundle are shown a few times, and counted.
    std::string key = base.kind;
    // Made of the base and the kinds of problem, without details, as in "packed 5|time over the
    // bound", so the same trouble in another input gives the same key.
    for (const Problem& problem : problems) key += "|" + problem.kind;
    // A new key starts at 0, so the first three are shown and the fourth returns here.
    if (++shown[key] > 3) return;
    std::string kept;
    // Anything above 1 MiB is not written, which keeps full-size bombs from filling the folder;
    // the seed and the input's number still lead back to it.
    if (!saveFolder.empty() && bytes.size() <= (1u << 20)) {
      std::ofstream(inHand.savePath, std::ios::binary) << bytes;
      kept = ", kept as " + inHand.savePath;
    }
    fmt::print("finding: {}, {} bytes{}: {}\n", description, bytes.size(), kept, fmt::join(details, "; "));
    // Flushed at once, so that the line is not lost in the buffer if a later input kills the
    // process.
    std::fflush(stdout);
  }

  std::int64_t seed;
  Limits limits;
  std::filesystem::path saveFolder;
  // Must stay as they are once the constructor is done, since `donor` and the base in hand point
  // into them.
  std::vector<Base> honest, crafted, fullSize;
  Memory memory;
  Counts counts;
  std::map<std::string, int> shown;
  // The bundle that the input in hand took bytes from, if it is damaged.
  const Base* donor = nullptr;
};

// Opens each file as a bundle and reads all it lists, saying what came of it.
int Open(const std::vector<std::filesystem::path>& files) {
  int refused = 0;
  for (const std::filesystem::path& file : files) {
    std::vector<std::string> lines;
    // Keeps what the reader logs, to print it below the file's own line. The text is copied, as
    // the view may not last.
    const log::Redirection told([&](log::Level, std::string_view line) { lines.emplace_back(line); });
    std::string bytes = ReadFile(file);
    const Clock::time_point start = Clock::now();
    const Handle<AssetBundle> bundle = AssetBundle::LoadFromMemory(std::move(bytes));
    const Clock::time_point opened = Clock::now();
    std::size_t read = 0, unread = 0;
    // Noted before the bundle is unloaded, for the line printed afterwards.
    const bool isLoaded = bundle;
    if (bundle) {
      // The condition picks which of the two counters goes up.
      for (const std::string& name : bundle->GetAllAssetNames()) (bundle->Read(name) ? read : unread) += 1;
      bundle->Unload();
    } else {
      ++refused;
    }
    const double openMs = std::chrono::duration<double, std::milli>(opened - start).count();
    // Runs from the end of opening to here, so it includes listing the names and unloading.
    const double readMs = std::chrono::duration<double, std::milli>(Clock::now() - opened).count();
    fmt::print(
        "{}: {} in {:.1f} ms{}{}\n", file.string(), isLoaded ? "opened" : "refused", openMs,
        isLoaded ? fmt::format(", {} files read and {} unread in {:.1f} ms", read, unread, readMs) : "",
        lines.empty() ? "" : fmt::format("\n  {}", fmt::join(lines, "\n  ")));
  }
  // One refused file is enough for a status of 1; files inside that do not read have no effect on
  // it.
  return refused > 0 ? 1 : 0;
}

constexpr std::string_view usage = R"(rivetta-bundle-fuzz [options] [FOLDER...]
       rivetta-bundle-fuzz --open FILE...
Damages honest bundles (the packer's, those made here and every .zip and .bundle beneath the FOLDERs) and
crafted ones, and opens and reads each. Options:
  --seed N          the seed (1)
  --first N         the first input's number (0)
  --inputs N        how many inputs (10000)
  --open-ms N       the time that opening may take (50, four times as long under the sanitizers)
  --ms N            the time that opening and reading may take (150, and so)
  --save DIR        where to keep the inputs that fail a check
  --no-memory       measure no memory
  --no-full-size    leave out the bombs at full size
  --open            opens each FILE and reads it, and says what came of it
)";

}  // namespace
}  // namespace rivetta::fuzz

// Ends with 0 when nothing was found, 1 after a finding or, with --open, a refused file, and 2 for
// an unknown option.
int main(int argc, char** argv) {
  using namespace rivetta::fuzz;
  std::int64_t seed = 1;
  std::uint64_t first = 0, inputs = 10'000;
  Limits limits;
  std::filesystem::path saveFolder;
  bool fullSize = true, isOpening = false;
  std::vector<std::filesystem::path> folders;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    // Takes the next argument and moves the loop past it, so a value that starts with "-", as in
    // "--seed -3", is not taken for an option.
    const auto value = [&] {
      if (i + 1 >= argc) throw std::runtime_error(std::string(argument) + " wants a value");
      return std::string(argv[++i]);
    };
    // The order matters at the end of this chain: the test for a leading "-" would catch each
    // known option if it came earlier. What is left is a folder, or a file with --open.
    if (argument == "--seed")
      seed = std::stoll(value());
    else if (argument == "--first")
      first = std::stoull(value());
    else if (argument == "--inputs")
      inputs = std::stoull(value());
    else if (argument == "--open-ms")
      limits.openMilliseconds = std::stod(value());
    else if (argument == "--ms")
      limits.milliseconds = std::stod(value());
    else if (argument == "--save")
      saveFolder = value();
    else if (argument == "--no-memory")
      limits.measureMemory = false;
    else if (argument == "--no-full-size")
      fullSize = false;
    else if (argument == "--open")
      isOpening = true;
    else if (argument == "--help" || argument.starts_with("-")) {
      std::fputs(usage.data(), argument == "--help" ? stdout : stderr);
      return argument == "--help" ? 0 : 2;
    } else
      folders.emplace_back(argument);
  }
  // With --open the plain arguments are the files to open. Nothing is damaged, and no handlers are
  // installed.
  if (isOpening) return Open(folders);
  if (!saveFolder.empty()) std::filesystem::create_directories(saveFolder);
#ifdef __SANITIZE_ADDRESS__
  // Installed before the bases are built, so their memory is part of what counts as held when an
  // input starts.
  if (limits.measureMemory) __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree);
  // The sanitizer may end the process by itself without raising a signal, so the handlers below
  // would miss that.
  __sanitizer_set_death_callback(SaveInHand);
#endif
  // SIGABRT also covers a failed assertion and an exception that nobody catches, as both end in
  // abort.
  for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) std::signal(signal, OnFatalSignal);

  rivetta::log::ShowFrom(rivetta::log::Level::Error);
  std::vector<Base> honest = HonestBases(folders);
  std::vector<Base> crafted = CraftedBases();
  std::vector<Base> bombs = fullSize ? FullSizeBases() : std::vector<Base>{};
  // Printed before the lists are moved into the Run, after which their sizes would no longer hold.
  // The second number is one past the last input: 0 to 10000 runs 0 through 9999.
  fmt::print("seed {}: inputs {} to {}, from {} honest bundles and {} crafted, {} at full size\n", seed,
             first, first + inputs, honest.size(), crafted.size(), bombs.size());
  std::fflush(stdout);
  Run run(seed, limits, saveFolder, std::move(honest), std::move(crafted), std::move(bombs));
  const auto start = std::chrono::steady_clock::now();
  for (std::uint64_t index = first; index < first + inputs; ++index) {
    run.Input(index);
    // Goes by the number of inputs done and not by the index, so the first such line comes after
    // 50,000 inputs wherever --first starts; a run of the default length prints none.
    if ((index - first + 1) % 50'000 == 0) {
      fmt::print("{} inputs in {:.0f} s\n", index - first + 1,
                 std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
      std::fflush(stdout);
    }
  }
  run.Print();
  fmt::print("in {:.0f} s\n",
             std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  return run.totals().findings > 0 ? 1 : 0;
}
