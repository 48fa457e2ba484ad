// What one randomized run of the cloud save does: which device plays when, what the player does there, and
// what goes wrong on the way. A schedule follows from its mode and seed alone, and reads back from the text
// that it prints, so that a run can be repeated, cut down and kept as a case.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rivetta::syncfuzz {

enum class Mode {
  // One device plays at a time, over a healthy network at the start and at the end of each session.
  TakingTurns,
  // The devices play offline at the same time, and settle once the network heals.
  Overlapping,
};

struct Step {
  enum class Kind {
    Session,  // `device` starts as the game starts
    Win,      // a stage, with its coins and its star
    Earn,     // `amount` coins
    Spend,    // `amount` coins, when there are that many
    Room,     // finishes room `index`, owning object `amount`; `pays` 1,000 coins for it, when it can
    Shop,     // delivers purchase `index`: boosters, coins and its receipt
    Music,    // switches the music
    Sound,    // switches the sound effects
    Play,     // lets `amount` seconds pass
    Sync,     // a sync, as the routine starts one
    Demand,   // a sync on demand, queued while a request is on its way
    CutOff,   // the answers to `path` are cut off, until `Heal`
    Silence,  // the server keeps silent on `path` past the time-out, until `Heal`
    Failure,  // the server answers `path` with a 5xx, until `Heal`
    Heal,     // the server answers again; what it kept silent on, it now handles
    // What the server keeps silent on stays held past its time-out, and later requests are answered, so that
    // it is handled after what other devices send meanwhile, at the next `Heal` or fault.
    Hold,
    Offline,
    Online,
    // The next step dies at its `amount`-th file operation, and the game starts again; with an `index`, the
    // start dies too, at its `index` - 1-th, and the game starts once more.
    Kill,
    Restore,  // the server's saves are put back as they were when the session began
    Clock,    // the device's clock goes back five days, or with an `amount` of 1, on by two hours
    // Every device and the server come from the previous version, as if it had run until now; with an
    // `amount` of 1, devices in step from the version before it. Schedules begin with it, since what this
    // version has done since could not have been done by the previous one.
    Upgrade,
    // The device logs in to account `index` (0 or 1), having synced; with an `amount` of 1, it wins a stage
    // first and sends it, and the server stores it but the answer is lost; of 2, it finishes a room with an
    // object of its own first, which has not gone up when it logs in; of 3, the same, and the server refused
    // its upload.
    Login,
  };

  Kind kind;
  int device = 0;
  int amount = 0;
  int index = 0;
  bool pays = false;
  std::string path;

  bool isAction() const;
  // As a schedule writes it: "earn:120".
  std::string Text() const;
  bool operator==(const Step&) const = default;
};

struct Schedule {
  Mode mode = Mode::TakingTurns;
  int devices = 2;
  std::vector<Step> steps;

  // "turns 2: @0 win earn:120 sync @1 ...".
  std::string Text() const;
  // None, with `error` saying why, for a text that `Text` cannot have made.
  static std::optional<Schedule> Parse(std::string_view text, std::string* error = nullptr);
  static Schedule Generate(Mode mode, std::int64_t seed);

  bool operator==(const Schedule&) const = default;
};

std::string_view NameOf(Mode mode);
std::optional<Mode> ModeNamed(std::string_view name);

// The server paths that a fault may strike, by the short names that schedules use.
inline constexpr std::string_view faultPaths[][2] = {
    {"update", "cs/update"}, {"get", "cs/get"}, {"nonce", "client/nonce"}, {"id", "users/getId"}};

}  // namespace rivetta::syncfuzz
