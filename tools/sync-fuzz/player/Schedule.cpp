/*
 * Turns schedules into text and back, and draws random ones from a mode and a seed. Parse cuts the
 * text at spaces and hands each word after the first two to StepIn, which undoes what TextOf
 * writes; both lean on one table of step names, so a change to a step's form has to be made on
 * both sides. Generate runs a fresh Drawer, whose single random generator and counters decide
 * every step in order. A drawn schedule prints to a line that parses to an equal one.
 */
#include "sync-fuzz/player/Schedule.h"

#include <fmt/core.h>

#include <charconv>
#include <ranges>

#include "engine/core/Random.h"

namespace rivetta::syncfuzz {
namespace {

using Kind = Step::Kind;

struct Token {
  Kind kind;
  std::string_view name;
};
// Session is the one kind left out, as it is written "@" and its device. A new kind needs an entry
// here: without one TokenOf answers "@", which StepIn refuses for want of a device number.
constexpr Token tokens[] = {{Kind::Win, "win"},       {Kind::Earn, "earn"},       {Kind::Spend, "spend"},
                            {Kind::Room, "room"},     {Kind::Shop, "shop"},       {Kind::Music, "music"},
                            {Kind::Sound, "sound"},   {Kind::Play, "play"},       {Kind::Sync, "sync"},
                            {Kind::Demand, "demand"}, {Kind::CutOff, "cut"},      {Kind::Silence, "silent"},
                            {Kind::Failure, "500"},   {Kind::Heal, "heal"},       {Kind::Offline, "offline"},
                            {Kind::Online, "online"}, {Kind::Kill, "kill"},       {Kind::Restore, "restore"},
                            {Kind::Clock, "clock"},   {Kind::Upgrade, "upgrade"}, {Kind::Login, "login"},
                            {Kind::Hold, "hold"}};

// How a login follows what the device played, by its `amount`.
constexpr std::string_view loginVariants[] = {"", ":lost", ":unsent", ":refused"};

std::string_view TokenOf(Kind kind) {
  for (const Token& token : tokens) {
    if (token.kind == kind) return token.name;
  }
  return "@";
}

// Writes only the fields that the kind uses. A field that is set but not written would come back
// from Parse as its default, and the two schedules would no longer compare equal.
std::string TextOf(const Step& step) {
  const std::string_view name = TokenOf(step.kind);
  switch (step.kind) {
    case Kind::Session: return fmt::format("@{}", step.device);
    case Kind::Kill:
      // An index of 0 means no second death, so the operation is kept one higher than it is
      // written: amount 20 with index 6 prints "kill:20:5", and "kill:20:0" stands for index 1.
      return step.index > 0 ? fmt::format("{}:{}:{}", name, step.amount, step.index - 1)
                            : fmt::format("{}:{}", name, step.amount);
    case Kind::Clock: return fmt::format("{}:{}", name, step.amount == 1 ? "on" : "back");
    // The amount indexes loginVariants unchecked, so it has to be from 0 to 3: index 1 with amount
    // 2 prints "login:1:unsent".
    case Kind::Login: return fmt::format("{}:{}{}", name, step.index, loginVariants[step.amount]);
    case Kind::Upgrade: return step.amount == 1 ? "upgrade:oldest" : "upgrade";
    case Kind::Earn:
    case Kind::Spend:
    case Kind::Play: return fmt::format("{}:{}", name, step.amount);
    case Kind::Room: return fmt::format("room:{}:{}{}", step.index, step.amount, step.pays ? ":pay" : "");
    case Kind::Shop: return fmt::format("shop:{}", step.index);
    case Kind::CutOff:
    case Kind::Silence:
    case Kind::Failure: return fmt::format("{}:{}", name, step.path);
    default: return std::string(name);
  }
}

// The whole text has to be one number that fits an int: "12x" leaves a rest, "" and "99999999999"
// come back as errors, and "-3" is read but refused as negative.
std::optional<int> NumberIn(std::string_view text) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc{} || end != text.data() + text.size() || number < 0) return std::nullopt;
  return number;
}

// Only the short name in the first column counts: "update" is accepted, "cs/update" is not.
bool IsFaultPath(std::string_view name) {
  return std::ranges::any_of(faultPaths, [&](const auto& path) { return path[0] == name; });
}

// Takes a word that is not empty, since splitting an empty one gives no parts and parts[0] would
// not exist; Parse drops such words. Empty parts are kept, so "win:" has two parts and is refused.
std::optional<Step> StepIn(std::string_view word) {
  std::vector<std::string_view> parts;
  for (const auto part : std::views::split(word, ':')) parts.emplace_back(part.begin(), part.end());
  if (parts[0].starts_with('@')) {
    const auto device = NumberIn(parts[0].substr(1));
    if (!device || parts.size() != 1) return std::nullopt;
    return Step{.kind = Kind::Session, .device = *device};
  }
  const auto* token = std::ranges::find(tokens, parts[0], &Token::name);
  if (token == std::end(tokens)) return std::nullopt;
  Step step{.kind = token->kind};
  // A part that is absent and one that is no number both give none, and extra parts go unnoticed,
  // so the cases below check the count of parts as well.
  const auto numberAt = [&](std::size_t at) {
    return at < parts.size() ? NumberIn(parts[at]) : std::nullopt;
  };
  switch (step.kind) {
    case Kind::Kill: {
      const auto amount = numberAt(1), second = numberAt(2);
      if (!amount || (parts.size() != 2 && (parts.size() != 3 || !second))) return std::nullopt;
      step.amount = *amount;
      step.index = second ? *second + 1 : 0;
      return step;
    }
    case Kind::Clock:
      if (parts.size() != 2 || (parts[1] != "on" && parts[1] != "back")) return std::nullopt;
      step.amount = parts[1] == "on" ? 1 : 0;
      return step;
    case Kind::Upgrade:
      if (parts.size() > 2 || (parts.size() == 2 && parts[1] != "oldest")) return std::nullopt;
      step.amount = parts.size() == 2 ? 1 : 0;
      return step;
    case Kind::Login: {
      const auto account = numberAt(1);
      // The colon is put back so that the text matches loginVariants: "login:1:lost" looks up
      // ":lost" and gets amount 1, while "login:1" looks up the empty entry and gets 0.
      const std::string variant = parts.size() == 3 ? fmt::format(":{}", parts[2]) : "";
      const auto* found = std::ranges::find(loginVariants, variant);
      if (!account || *account > 1 || parts.size() > 3 || found == std::end(loginVariants) ||
          (parts.size() == 3 && found == std::begin(loginVariants)))
        return std::nullopt;
      step.index = *account;
      step.amount = static_cast<int>(found - std::begin(loginVariants));
      return step;
    }
    case Kind::Earn:
    case Kind::Spend:
    case Kind::Play: {
      const auto amount = numberAt(1);
      if (!amount || parts.size() != 2) return std::nullopt;
      step.amount = *amount;
      return step;
    }
    case Kind::Room: {
      const auto room = numberAt(1), object = numberAt(2);
      // A fourth part other than "pay" leaves `pays` false, and the count then has to be 3, so
      // "room:2:7:paid" is refused while "room:2:7:pay" gives index 2 and amount 7.
      step.pays = parts.size() == 4 && parts[3] == "pay";
      if (!room || !object || parts.size() != (step.pays ? 4u : 3u)) return std::nullopt;
      step.index = *room;
      step.amount = *object;
      return step;
    }
    case Kind::Shop: {
      const auto purchase = numberAt(1);
      if (!purchase || parts.size() != 2) return std::nullopt;
      step.index = *purchase;
      return step;
    }
    case Kind::CutOff:
    case Kind::Silence:
    case Kind::Failure:
      if (parts.size() != 2 || !IsFaultPath(parts[1])) return std::nullopt;
      step.path = std::string(parts[1]);
      return step;
    default: return parts.size() == 1 ? std::optional{step} : std::nullopt;
  }
}

// Draws steps for one schedule. The weights favour what the player does, and put a sync soon after a fault,
// which would otherwise wait for one that may not come.
class Drawer {
 public:
  Drawer(Mode mode, std::int64_t seed) : mode(mode), random(seed) {}

  // Every draw moves the one generator on, so adding, removing or reordering a call to Range
  // changes what existing seeds yield. Schedules kept as text are not affected.
  Schedule Draw() {
    Schedule schedule{.mode = mode, .devices = random.Range(2, 4)};
    const int sessions = mode == Mode::TakingTurns ? random.Range(2, 7) : random.Range(3, 9);
    // The devices and the server may have run the previous version until now.
    if (random.Range(0, 5) == 0) Add(schedule, {.kind = Kind::Upgrade, .amount = random.Range(0, 2)});
    for (int session = 0; session < sessions; ++session) {
      // Once a device is playing, going offline outlasts the session: the next ones stay offline
      // until an Online step, or until the run settles at its end.
      if (mode == Mode::Overlapping && random.Range(0, 10) < 7) Add(schedule, {.kind = Kind::Offline});
      Add(schedule, {.kind = Kind::Session, .device = random.Range(0, schedule.devices)});
      const int steps = random.Range(1, 13);
      // One call may add several steps, so a session can hold more steps than were drawn for it
      // here.
      for (int step = 0; step < steps; ++step) DrawStep(schedule);
    }
    return schedule;
  }

 private:
  void Add(Schedule& schedule, Step step) { schedule.steps.push_back(std::move(step)); }

  void DrawStep(Schedule& schedule) {
    // The bounds below are cumulative: 45 in 100 draws are actions, 8 are waits, 12 are faults,
    // and what is left from 95 on is a kill. Widening one band narrows those after it unless their
    // bounds move too.
    const int draw = random.Range(0, 100);
    if (draw < 45) return Add(schedule, DrawAction());
    if (draw < 53) return Add(schedule, {.kind = Kind::Play, .amount = PlayTimes()});
    if (draw < 61) return Add(schedule, {.kind = Kind::Sync});
    if (draw < 68) return Add(schedule, {.kind = Kind::Demand});
    if (draw < 80) {
      constexpr Kind faults[] = {Kind::CutOff, Kind::Silence, Kind::Failure};
      // Range leaves out its upper bound, so this draws 0, 1 or 2; the other draws that pick from
      // an array or a device count rely on the same.
      const Kind fault = faults[random.Range(0, 3)];
      // The number is a row of faultPaths, and the test for a hold below counts on update and get
      // being its first two rows.
      const int path = random.Range(0, 4);
      Add(schedule, {.kind = fault, .path = std::string(faultPaths[path][0])});
      // An update or a get held while another device sends its copy.
      if (fault == Kind::Silence && path < 2 && mode == Mode::Overlapping && random.Range(0, 2) == 0)
        Add(schedule, {.kind = Kind::Hold});
      if (random.Range(0, 10) < 7)
        Add(schedule, {.kind = random.Range(0, 2) == 0 ? Kind::Sync : Kind::Demand});
      return;
    }
    if (draw < 84) return Add(schedule, {.kind = Kind::Heal});
    if (draw < 89) return Add(schedule, {.kind = random.Range(0, 2) == 0 ? Kind::Offline : Kind::Online});
    if (draw < 91) {
      Add(schedule, {.kind = Kind::Restore});
      if (random.Range(0, 10) < 5) Add(schedule, DrawAction());
      return Add(schedule, {.kind = Kind::Sync});
    }
    if (draw < 92) return Add(schedule, {.kind = Kind::Clock, .amount = random.Range(0, 2)});
    if (draw < 95) {
      const int variants = static_cast<int>(std::size(loginVariants));
      // The logins come as a pair, added together: up to three actions are played on account 1,
      // then the device returns to account 0 before anything else is drawn.
      Add(schedule, {.kind = Kind::Login, .amount = random.Range(0, variants), .index = 1});
      for (int step = random.Range(0, 4); step > 0; --step) Add(schedule, DrawAction());
      return Add(schedule, {.kind = Kind::Login, .amount = random.Range(0, variants), .index = 0});
    }
    // An action writes a few files; a sync that takes the cloud's copy reads and writes all of them, and a
    // start that finds the take cut short finishes it.
    const int operations = random.Range(0, 2) == 0 ? 20 : 90;
    Step kill{.kind = Kind::Kill, .amount = random.Range(0, operations)};
    if (random.Range(0, 4) == 0) kill.index = random.Range(0, 40) + 1;
    Add(schedule, kill);
    // A kill strikes the step that follows it, so this makes a sync the step that dies before the
    // restart that dies as well.
    if (kill.index > 0) Add(schedule, {.kind = Kind::Sync});
  }

  int PlayTimes() {
    constexpr int seconds[] = {5, 31, 45, 125};
    return seconds[random.Range(0, 4)];
  }

  Step DrawAction() {
    const int draw = random.Range(0, 100);
    if (draw < 25) return {.kind = Kind::Win};
    if (draw < 40) return {.kind = Kind::Earn, .amount = 10 * random.Range(1, 60)};
    if (draw < 55) return {.kind = Kind::Spend, .amount = 10 * random.Range(1, 60)};
    if (draw < 70)
      return {.kind = Kind::Room,
              .amount = objects++,
              .index = random.Range(0, 3),
              .pays = random.Range(0, 2) == 0};
    if (draw < 85) return {.kind = Kind::Shop, .index = purchases++};
    return {.kind = random.Range(0, 2) == 0 ? Kind::Music : Kind::Sound};
  }

  Mode mode;
  RandomGenerator random;
  // Counted up over the whole schedule, so no two drawn rooms share an object. Objects that a
  // login adds in the player are numbered from 1000.
  int objects = 0;
  // Gives each drawn purchase its own receipt; the player expects the full goods from every Shop
  // step, without looking whether its receipt was seen before.
  int purchases = 0;
};

}  // namespace

std::string Step::Text() const { return TextOf(*this); }

// Rests on the order of the enum: Win to Sound have to stay together, and a kind put between them
// becomes an action, whose outcome the player checks against what ActInto predicts.
bool Step::isAction() const { return kind >= Kind::Win && kind <= Kind::Sound; }

std::string Schedule::Text() const {
  std::string text = fmt::format("{} {}:", NameOf(mode), devices);
  for (const Step& step : steps) text += " " + TextOf(step);
  return text;
}

// Reads "turns 2: @0 win" as mode "turns", two devices and two steps. The first word that does not
// fit ends the reading, with the reason in `error` unless that is null.
std::optional<Schedule> Schedule::Parse(std::string_view text, std::string* error) {
  const auto fail = [&](std::string why) {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  std::vector<std::string_view> words;
  for (const auto word : std::views::split(text, ' ')) {
    // Spaces in a row give empty words, which StepIn cannot take.
    if (!word.empty()) words.emplace_back(word.begin(), word.end());
  }
  if (words.size() < 2 || !words[1].ends_with(':'))
    return fail("a schedule begins with its mode and devices");
  const auto mode = ModeNamed(words[0]);
  const auto devices = NumberIn(words[1].substr(0, words[1].size() - 1));
  if (!mode) return fail(fmt::format("no mode is called {}", words[0]));
  if (!devices || *devices < 1 || *devices > 8) return fail("from 1 to 8 devices");
  Schedule schedule{.mode = *mode, .devices = *devices};
  for (const std::string_view word : words | std::views::drop(2)) {
    const auto step = StepIn(word);
    if (!step) return fail(fmt::format("no step is written {}", word));
    // Devices count from 0, so "turns 2: @2" is refused; the player uses the number as an index
    // into its devices.
    if (step->kind == Kind::Session && step->device >= *devices)
      return fail(fmt::format("no device {}", word));
    schedule.steps.push_back(*step);
  }
  return schedule;
}

Schedule Schedule::Generate(Mode mode, std::int64_t seed) { return Drawer(mode, seed).Draw(); }

std::string_view NameOf(Mode mode) { return mode == Mode::TakingTurns ? "turns" : "overlapping"; }

// Has to accept exactly the names that NameOf writes, or a printed schedule would not read back.
std::optional<Mode> ModeNamed(std::string_view name) {
  if (name == "turns") return Mode::TakingTurns;
  if (name == "overlapping") return Mode::Overlapping;
  return std::nullopt;
}

}  // namespace rivetta::syncfuzz
