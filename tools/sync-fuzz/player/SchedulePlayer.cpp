#include "sync-fuzz/player/SchedulePlayer.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <deque>
#include <filesystem>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

#include "app/Application.h"
#include "app/config/ConfigBase.h"
#include "app/navigation/NavigationManager.h"
#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/FileSystem.h"
#include "engine/scene/World.h"
#include "match3/game/Match3GameListener.h"
#include "match3/model/level/Match3StagesDB.h"
#include "messages/ProtoSerializer.h"
#include "meta/inventory/InventoryDB.h"
#include "meta/inventory/PlayerInventory.h"
#include "meta/rating/RateCallerSettings.h"
#include "meta/wallet/WalletManager.h"
#include "rivetta-devserver/server/DevServer.h"
#include "rooms/state/RoomsBackend.h"
#include "services/backend/NXServerRequestsBackend.h"
#include "services/storage/NXPlayerSettings.h"
#include "services/sync/NXSnapshotCloudSync.h"
#include "services/sync/SyncGameScreen.h"
#include "support/EarlierBookkeeping.h"
#include "support/Fakes.h"
#include "sync-fuzz/player/PlayState.h"

namespace rivetta::syncfuzz {
namespace {

using namespace std::chrono_literals;
using devserver::DevServer;
using devserver::Fault;
using Kind = Step::Kind;

constexpr const char* publicKey = "fuzz-public-key";
constexpr const char* privateKey = "fuzz-private-key";
constexpr const char* socialId = "social-4471";
// The account that a device logs in to for a while, which another install plays on.
constexpr const char* otherSocialId = "social-5083";
constexpr const char* roomNames[] = {"Kitchen", "Bedroom", "Garden"};
constexpr int roomPrice = 1000;
constexpr int winCoins = 50;
constexpr int purchaseCoins = 500;
constexpr int purchaseHammers = 2;
// Game time that a wait may take: past a silenced request's time-out, and past the sync screen's patience.
constexpr float longestWait = 40;
// Between requests the game steps in frames as long as the engine allows, as it does out of sight: the
// routines and the time-outs count real time, so a minute of play takes a few hundred frames.
constexpr float idleFrameSeconds = 0.25f;
// How long the game waits for an answer.
constexpr double requestTimeOut = 15;
// Wall time that the game may spend waiting for the server at any one point.
constexpr auto longestRealWait = 20s;

// A broken promise, thrown from wherever it shows.
struct Broken {
  std::string kind;
  std::string detail;
};

// The game died at a file operation.
struct Killed {};

std::string PathOf(std::string_view shortName) {
  for (const auto& [name, path] : faultPaths) {
    if (name == shortName) return std::string(path);
  }
  return std::string(shortName);
}

Json Settings(const std::string& url) {
  return Json::Object{
      {"backend", Json::Object{{"urlBase", url}, {"publicKey", publicKey}, {"privateKey", privateKey}}}};
}

class Server {
 public:
  const TemporaryFolder folder;

  // Over what the folder holds by then.
  void Start() {
    server.emplace(DevServer::Options{
        .folder = folder.path, .settings = Settings(""), .report = [this](const std::string& line) {
          if (line.starts_with("POST /cs/update")) KeepStored();
          ++handled;
        }});
  }

  // A save as an update left it, and the device that sent the update.
  struct Stored {
    ProtoModels::CloudSyncData save;
    int sender = 0;
  };

  // From now on, the devices' account's save as each update leaves it, in order, until taken.
  void Watch() { isWatching = true; }
  std::vector<Stored> TakeStored() {
    const std::lock_guard lock(storedMutex);
    return std::exchange(stored, {});
  }

  std::string url() const { return server->url(); }
  int UpdatesArrived() const { return server->RequestCount(PathOf("update")); }

  void SetFault(Fault kind, const std::string& path) {
    Heal();
    fault = kind;
    faultyPath = path;
    arrivedBeforeFault = server->RequestCount(path);
    server->SetFault(kind, path);
  }

  // Whatever it kept silent on is handled before this returns, so a schedule plays the same every time: what
  // it kept held past its time-out was sent by the device that played then, anything else by the one playing.
  void Heal() {
    if (fault == Fault::None) return;
    fault = Fault::None;
    isHolding = false;
    healingFor = std::exchange(isKeepingHeld, false) ? holder : playing.load();
    server->SetFault(Fault::None);
    const auto deadline = std::chrono::steady_clock::now() + longestRealWait;
    while (handled < server->RequestCount()) {
      if (std::chrono::steady_clock::now() > deadline) throw Broken{"hang", "the server never answered"};
      std::this_thread::sleep_for(50us);
    }
    healingFor = -1;
  }

  // The device whose game runs, which sends what the server handles meanwhile.
  std::atomic<int> playing{0};

  // A request that the server keeps silent on waits out its time-out, and the game's time runs meanwhile.
  bool holdsSilencedRequest() const {
    return fault == Fault::Silence && !isKeepingHeld && server->RequestCount(faultyPath) > arrivedBeforeFault;
  }

  // The next request that the server keeps silent on stays held past its time-out, while this device and
  // others go on, until the server heals.
  void HoldLong() { isHolding = fault == Fault::Silence; }
  bool holdsLong() const { return isHolding; }
  void KeepOnlyHeld() {
    isKeepingHeld = true;
    holder = playing;
    server->KeepOnlyHeld();
  }

  // The save of the devices' account, or with `account` 1 of the other one; or an empty one.
  ProtoModels::CloudSyncData Save(int account = 0) const {
    for (const auto& entry : std::filesystem::directory_iterator(folder.path / "saves")) {
      if (!mainSave.empty() && (entry.path().filename() == mainSave) != (account == 0)) continue;
      return ProtoSerializer::Deserialize<ProtoModels::CloudSyncData>(FileSystem{}.Read(entry.path()));
    }
    return {};
  }

  // Names the devices' account's save: the only one there is when called.
  void NameMainSave() {
    for (const auto& entry : std::filesystem::directory_iterator(folder.path / "saves"))
      mainSave = entry.path().filename().string();
  }
  std::string mainSave;

  // The saves as they are now, to be put back by `Restore`, as from a backup.
  void Backup() {
    std::filesystem::remove_all(backup.path / "saves");
    std::filesystem::copy(folder.path / "saves", backup.path / "saves",
                          std::filesystem::copy_options::recursive);
  }
  void Restore() {
    if (!std::filesystem::exists(backup.path / "saves")) return;
    for (const auto& entry : std::filesystem::directory_iterator(backup.path / "saves"))
      FileSystem{}.Write(folder.path / "saves" / entry.path().filename(), FileSystem{}.Read(entry.path()));
  }

  // As the previous version stored them, which said nothing of what a snapshot comes from.
  void StoreAsThePreviousVersion() {
    for (const auto& saves : {folder.path / "saves", backup.path / "saves"}) {
      if (std::filesystem::exists(saves)) StoreAsThePreviousVersion(saves);
    }
  }
  static void StoreAsThePreviousVersion(const std::filesystem::path& saves) {
    for (const auto& entry : std::filesystem::directory_iterator(saves)) {
      auto save = ProtoSerializer::Deserialize<ProtoModels::CloudSyncData>(FileSystem{}.Read(entry.path()));
      save.writers.clear();
      save.changes.clear();
      FileSystem{}.Write(entry.path(), ProtoSerializer::Serialize(save));
    }
  }

 private:
  // On the server's thread, as it answers, before the answer leaves.
  void KeepStored() {
    if (!isWatching) return;
    Stored kept{.save = Save(), .sender = healingFor >= 0 ? healingFor.load() : playing.load()};
    const std::lock_guard lock(storedMutex);
    stored.push_back(std::move(kept));
  }

  std::atomic<int> handled{0};
  std::atomic<bool> isWatching{false};
  std::mutex storedMutex;
  std::vector<Stored> stored;
  // While healing, the device that sent what is handled.
  std::atomic<int> healingFor{-1};
  int holder = 0;
  const TemporaryFolder backup;
  std::optional<DevServer> server;
  Fault fault = Fault::None;
  std::string faultyPath;
  int arrivedBeforeFault = 0;
  bool isHolding = false;
  bool isKeepingHeld = false;
};

// A copy of the save, and the changes that it holds, each numbered as it was made.
struct Copy {
  PlayState content;
  std::set<int> lineage;
};

// One install: its own data folder, disk, clock and network, kept across its restarts.
class Device {
 public:
  explicit Device(const std::string& settings) {
    FileSystem{}.Write(settingsFile, settings);
    desktop->forcedNetworkAvailability = true;
  }

  const TemporaryFolder folder;
  const std::filesystem::path dataFolder = folder.path / "data";
  const std::filesystem::path settingsFile = folder.path / "settings.json";
  const std::shared_ptr<FaultyFileSystem> disk = std::make_shared<FaultyFileSystem>();
  const std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
  const std::shared_ptr<RecordingDesktop> desktop = std::make_shared<RecordingDesktop>();

  bool isRunning() const { return running.has_value(); }
  void SetOnline(bool isOnline) { desktop->forcedNetworkAvailability = isOnline; }

  // As the game starts: the main screens come up, every owner of a synced file loads it, and the sync screen
  // opens when a sync is due.
  void Start() {
    running.emplace(Application::Options{.platform = {.dataFolder = dataFolder,
                                                      .settingsFile = settingsFile,
                                                      // A schedule counts the disk's steps, in order.
                                                      .savesWaitForTheDisk = true,
                                                      .fileSystem = disk,
                                                      .clock = clock,
                                                      .desktop = desktop},
                                         .seed = 1});
    GameObject& root = running->engine().world().activeScene().AddRoot("Screens");
    auto& stack = root.AddComponent<NavigationManager>();
    GameObject& layer = root.AddChild("SyncGameScreen");
    layer.SetActive(false);
    stack.objectsList.push_back({layer});
    syncScreen = &layer.AddComponent<SyncGameScreen>();
    syncLayer = &layer;
    (void)PlayState::OfGame();
    InventoryDB::instance();
    RateCallerSettings::instance();
    if (NXSnapshotCloudSync::syncNeeded()) syncScreen->SynchronizeNow();
  }

  void Stop() {
    syncScreen = nullptr;
    syncLayer = nullptr;
    running.reset();
  }

  void Step(float seconds) {
    clock->Advance(std::chrono::round<TimeSpan>(std::chrono::duration<double>{seconds}));
    running->Step(seconds);
  }

  // The room screen's sync on demand.
  void AskForSync() { syncScreen->SynchronizeNow(); }
  bool isSyncScreenShown() const { return syncLayer && syncLayer->activeSelf(); }

 private:
  std::optional<Application> running;
  SyncGameScreen* syncScreen = nullptr;
  GameObject* syncLayer = nullptr;
};

NXSnapshotCloudSync& Cloud() {
  NXSnapshotCloudSync* engine = NXSnapshotCloudSync::active();
  if (!engine) throw Broken{"crash", "the game has no snapshot engine"};
  return *engine;
}

// The folders of a server and its devices once they have joined, kept for every later schedule with as many
// devices: joining is the same each time, and would be much of a schedule's cost.
struct Joined {
  TemporaryFolder folder;
  PlayState state;
  PlayState otherAccount;
  std::string mainSave;

  static std::map<int, std::unique_ptr<Joined>>& ByDevices() {
    static std::map<int, std::unique_ptr<Joined>> joined;
    return joined;
  }
  static std::filesystem::path ServerFolder(const std::filesystem::path& root) { return root / "server"; }
  static std::filesystem::path DataFolder(const std::filesystem::path& root, int device) {
    return root / fmt::format("device{}", device);
  }
};

void CopyFolder(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::filesystem::create_directories(to);
  std::filesystem::copy(
      from, to, std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
}

class Player {
 public:
  // Joining, it only joins, and keeps the folders for the schedules with as many devices.
  Player(const Schedule& schedule, bool traces, bool isJoining = false)
      : schedule(schedule),
        traces(traces),
        redirection([this](log::Level level, std::string_view line) { Hear(level, line); }) {
    if (!isJoining) joined = &JoinedFor(schedule.devices);
    if (joined) {
      CopyFolder(Joined::ServerFolder(joined->folder.path), server.folder.path);
      server.mainSave = joined->mainSave;
    }
    server.Start();
    for (int device = 0; device < schedule.devices; ++device) {
      devices.push_back(std::make_unique<Device>(Settings(server.url()).Dump()));
      if (joined) CopyFolder(Joined::DataFolder(joined->folder.path, device), devices.back()->dataFolder);
    }
  }

  // Every schedule starts from the same copy of the joined folders, with its devices' clocks at their start,
  // so that it plays the same in any run, first or not.
  static const Joined& JoinedFor(int devices) {
    auto& kept = Joined::ByDevices()[devices];
    if (!kept) {
      const Schedule joining{.devices = devices};
      Player player(joining, false, true);
      player.Join();
      player.KeepJoined();
    }
    return *kept;
  }

  std::optional<Finding> Run() {
    int at = -1;
    try {
      truth = joined->state;
      reached.insert(truth);
      reached.insert(joined->otherAccount);
      accounts.assign(schedule.devices, 0);
      leftBy.assign(schedule.devices, {});
      mostStages = {truth.stages, joined->otherAccount.stages};
      otherTruth = joined->otherAccount;
      lineages = {std::set<int>{changes++}, std::set<int>{changes++}};
      backedUp = {otherTruth, lineages[1]};
      storedBackup = {truth, lineages[0]};
      heldBy.assign(schedule.devices, {truth, lineages[0]});
      if (schedule.mode == Mode::Overlapping) {
        stored = {PlayState::Of(server.Save()), lineages[0]};
        storedGuid = server.Save().snapshotGUID;
        storedBackup = stored;
        lineageOf = {{stored.content, lineages[0]}, {truth, lineages[0]}, {otherTruth, lineages[1]}};
        lineagesOf = {{stored.content, {lineages[0]}}, {truth, {lineages[0]}}, {otherTruth, {lineages[1]}}};
        server.Watch();
      }
      for (at = 0; at < std::ssize(schedule.steps); ++at) {
        currentStep = at;
        if (traces) fmt::print("step {}: {}\n", at, schedule.steps[at].Text());
        Do(at);
      }
      currentStep = at;
      at = static_cast<int>(schedule.steps.size());
      if (schedule.mode == Mode::TakingTurns) {
        EndSession();
        CheckEveryDeviceHolds();
      } else {
        SettleOverlapping();
      }
      Leave();
      if (firstConflict)
        return Found({"conflict", "the cloud save met a conflict while the devices took turns"},
                     *firstConflict);
      return std::nullopt;
    } catch (const Broken& broken) {
      return Found(broken, at);
    } catch (const Killed&) {
      return Found({"crash", "a file operation failed where no kill was asked for"}, at);
    } catch (const std::exception& error) {
      return Found({"crash", error.what()}, at);
    }
  }

 private:
  Finding Found(const Broken& broken, int at) {
    Finding finding{.kind = broken.kind, .detail = broken.detail, .step = at};
    finding.lines.assign(recentLines.begin(), recentLines.end());
    Leave();
    return finding;
  }

  void Leave() {
    for (auto& device : devices) {
      if (device->isRunning()) device->Stop();
    }
    current = nullptr;
  }

  void Hear(log::Level, std::string_view line) {
    if (traces) fmt::print("    | {}\n", line);
    if (line.find("is in conflict") != line.npos) ++conflicts;
    if (line == "cloud sync get" || line == "cloud sync update") ++syncsBegun;
    // With its record of the cloud save, the device forgets what it held on the accounts it left; a run that
    // dies may never write the fresh record, and the next start then reads the one it could not.
    if (line.find("bookkeeping starts afresh") != line.npos && currentNumber < std::ssize(leftBy)) {
      if (isDying) {
        hasStartedAfreshWhileDying = true;
      } else {
        leftBy[currentNumber].clear();
      }
    }
    recentLines.emplace_back(line);
    if (recentLines.size() > 60) recentLines.pop_front();
  }

  // Joining

  // Each device joins the account as a new install: the first sends a stage won, the others take it.
  void Join() {
    for (int number = 0; number < schedule.devices; ++number) {
      SwitchTo(number);
      NXPlayerSettings::instance().model.facebookPlayerId = socialId;
      NXPlayerSettings::instance().SetCanCloudSync(true);
      if (number == 0) Act({.kind = Kind::Win});
      SyncUntilSettled();
      if (number == 0) server.NameMainSave();
      truth = PlayState::OfGame();
    }
    for (int number = 0; number < schedule.devices; ++number) {
      SwitchTo(number);
      SyncUntilSettled();
      if (PlayState::OfGame() != truth) throw Broken{"join", "the devices did not agree after joining"};
    }
    StopCurrent();
    // Another install plays on the other account.
    Device other(Settings(server.url()).Dump());
    current = &other;
    current->Start();
    LogInAs(otherSocialId);
    for (int win = 0; win < 3; ++win) Act({.kind = Kind::Win});
    Act({.kind = Kind::Earn, .amount = 4000});
    SyncUntilSettled();
    otherAccount = PlayState::OfGame();
    StopCurrent();
    current = nullptr;
    reached.insert(truth);
    conflictsWhenJoined = conflicts;
  }

  void KeepJoined() {
    auto kept = std::make_unique<Joined>();
    kept->state = truth;
    kept->otherAccount = otherAccount;
    kept->mainSave = server.mainSave;
    CopyFolder(server.folder.path, Joined::ServerFolder(kept->folder.path));
    for (int device = 0; device < schedule.devices; ++device)
      CopyFolder(devices[device]->dataFolder, Joined::DataFolder(kept->folder.path, device));
    Joined::ByDevices()[schedule.devices] = std::move(kept);
  }

  // Stepping

  void SwitchTo(int number) {
    if (current && current->isRunning()) StopCurrent();
    currentNumber = server.playing = number;
    current = devices[number].get();
    current->SetOnline(!isOffline);
    current->Start();
    RunUntil([&] { return !current->isSyncScreenShown() && !Cloud().isSynchronizationInProgress(); });
  }

  void Frame() {
    HearSilencedRequest();
    const bool isWaiting = WebRequest::activeCount() > 0;
    const bool waitsForHeld = heldUntil && current->clock->secondsSinceStart() < *heldUntil;
    if (isWaiting && !server.holdsSilencedRequest() && !waitsForHeld) {
      std::this_thread::sleep_for(20us);
      current->Step(0);
    } else {
      current->Step(idleFrameSeconds);
    }
    if (current->disk->hasFailed()) throw Killed{};
  }

  // What the server keeps silent on, it handles once the device has gone.
  void StopCurrent() {
    current->Stop();
    heldUntil.reset();
    if (server.holdsSilencedRequest()) server.Heal();
    silencedSince.reset();
  }

  // The server keeps silent on one request, until the game has given up on it; then it handles it, so that
  // an update is stored after its time-out. Only one request is held at a time, so the order in which the
  // server takes them is always the same.
  void HearSilencedRequest() {
    if (!server.holdsSilencedRequest()) return;
    const double now = current->clock->secondsSinceStart();
    if (!silencedSince) silencedSince = now;
    if (server.holdsLong()) {
      // Only this one: the game's time runs until it gives up on it, and what it sends next is answered.
      server.KeepOnlyHeld();
      heldUntil = now + requestTimeOut + 0.25;
      silencedSince.reset();
      return;
    }
    if (now < *silencedSince + requestTimeOut + 0.25) return;
    server.Heal();
    silencedSince.reset();
  }

  template <class Condition>
  void RunUntil(const Condition& isDone, float seconds = longestWait) {
    const double end = current->clock->secondsSinceStart() + seconds;
    const auto realEnd = std::chrono::steady_clock::now() + longestRealWait;
    while (!isDone() && current->clock->secondsSinceStart() < end) {
      if (std::chrono::steady_clock::now() > realEnd) throw Broken{"hang", "the game waited for ever"};
      Frame();
    }
  }

  void PlayFor(float seconds) {
    const double end = current->clock->secondsSinceStart() + seconds;
    RunUntil([&] { return current->clock->secondsSinceStart() >= end; }, seconds + 1);
  }

  void AwaitAnswers() {
    RunUntil([] { return !Cloud().isSynchronizationInProgress(); });
    RunUntil([&] { return !current->isSyncScreenShown(); });
  }

  // As the routine does, and again while changes are pending; each answer is awaited.
  void SyncUntilSettled() {
    for (int attempt = 0; attempt < 8; ++attempt) {
      AwaitAnswers();
      if (!Cloud().haveLocalChanges()) return;
      Cloud().SynchronizeIfPossible();
      AwaitAnswers();
    }
    throw Broken{"unsettled", "changes were still pending after eight syncs over a healthy network"};
  }

  // Steps

  void Do(int at) {
    const Step& step = schedule.steps[at];
    if (step.kind == Kind::Kill) {
      killAt = step.amount;
      return;
    }
    if (current == nullptr && step.kind != Kind::Session && step.kind != Kind::Upgrade) return;
    // A login is not died in: a kill waits for the step after it.
    if (step.kind != Kind::Login) {
      if (const auto kill = std::exchange(killAt, std::nullopt)) return DoDying(step, *kill);
    }
    if (step.isAction()) {
      const PlayState before = PlayState::OfGame();
      const std::vector<PlayState> states = Act(step);
      const PlayState& expected = states.empty() ? before : states.back();
      const PlayState found = PlayState::OfGame();
      if (found.Progress() != expected.Progress())
        throw Broken{"action", fmt::format("the game holds {}; expected {}", found.Difference(expected),
                                           expected.Text())};
      Reach(found);
    } else {
      const int account = current ? accounts[currentNumber] : 0;
      DoOther(step);
      CheckUnchangedOrReached(step);
      if (current && current->isRunning())
        Observe(currentNumber, PlayState::OfGame(), step.kind != Kind::Login && account == 0);
      return CheckNoConflict();
    }
    if (current->isRunning()) ObserveChange(currentNumber, PlayState::OfGame());
    CheckNoConflict();
  }

  void DoOther(const Step& step) {
    switch (step.kind) {
      case Kind::Session: return BeginSession(step.device);
      case Kind::Play: return PlayFor(static_cast<float>(step.amount));
      case Kind::Sync: Cloud().SynchronizeIfPossible(); return AwaitAnswers();
      case Kind::Demand:
        if (!Cloud().isSynchronizationInProgress()) Cloud().SynchronizeIfPossible();
        RunUntil([] { return WebRequest::activeCount() > 0 || !Cloud().isSynchronizationInProgress(); }, 1);
        current->AskForSync();
        return AwaitAnswers();
      case Kind::CutOff: return server.SetFault(Fault::CutOff, PathOf(step.path));
      case Kind::Silence: return server.SetFault(Fault::Silence, PathOf(step.path));
      case Kind::Failure: return server.SetFault(Fault::Status500, PathOf(step.path));
      case Kind::Heal: return server.Heal();
      case Kind::Hold: return server.HoldLong();
      case Kind::Restore:
        // Taking turns, the other account is only played between two logins of one session, and a device
        // on it is not put back.
        if (schedule.mode == Mode::TakingTurns) {
          if (current && accounts[currentNumber] != 0) return;
          std::tie(otherTruth, lineages[1]) = backedUp;
          isPutBack = true;
          return server.Restore();
        }
        ObserveServer();
        server.Restore();
        stored = storedBackup;
        storedGuid = server.Save().snapshotGUID;
        return;
      case Kind::Clock: return MoveClock(step.amount == 1);
      case Kind::Upgrade: return UpgradeFromThePreviousVersion(step.amount == 1);
      case Kind::Login: return LogInTo(step.index, static_cast<LoginAfter>(step.amount));
      case Kind::Offline:
      case Kind::Online:
        isOffline = step.kind == Kind::Offline;
        if (current) current->SetOnline(!isOffline);
        return;
      default: return;
    }
  }

  // The device's clock is set five days back, or two hours on: the date moves, while the time since the
  // start, which a request's patience and the routines count, runs on. The game sees the new time in a frame
  // before anything else happens, as it would, so that no request begins across the move. Either way a sync
  // is due at once: the last one is in the future, or more than half an hour ago; unless a sync that was on
  // its way ends in that frame, or one that falls due begins and ends in it, as offline: that is then the
  // last.
  void MoveClock(bool isOn) {
    const auto isSyncing = [] {
      NXSnapshotCloudSync* engine = NXSnapshotCloudSync::active();
      return engine && engine->isSynchronizationInProgress();
    };
    const bool wasSyncing = isSyncing();
    const int begunBefore = syncsBegun;
    current->clock->MoveDate(TimeSpan{std::chrono::hours{isOn ? 2 : -24 * 5}});
    current->Step(0);
    const bool hasJustSynced = (wasSyncing || syncsBegun > begunBefore) && !isSyncing();
    if (NXSnapshotCloudSync::active() && NXPlayerSettings::instance().canCloudSync() && !hasJustSynced &&
        !NXSnapshotCloudSync::syncNeeded())
      throw Broken{"clock", fmt::format("with the clock set {}, no sync is due",
                                        isOn ? "two hours on" : "five days back")};
  }

  // The step dies at its `kill`-th file operation, or after its last, and the game starts again.
  void DoDying(const Step& step, int kill) {
    if (step.kind == Kind::Session) {
      EndSessionIfTakingTurns();
      if (current && current->isRunning()) StopCurrent();
      currentNumber = server.playing = step.device;
      current = devices[step.device].get();
    }
    const int conflictsBefore = conflicts;
    const bool isWeighed = step.kind == Kind::Session && WeighOnStart(step.device);
    const PlayState before = current->isRunning() ? PlayState::OfGame() : truth;
    std::vector<PlayState> possible{before};
    isDying = true;
    current->disk->FailFrom(kill);
    try {
      if (step.kind == Kind::Session) {
        if (schedule.mode == Mode::TakingTurns) server.Heal();
        current->SetOnline(!isOffline);
        current->Start();
        RunUntil([&] { return !current->isSyncScreenShown() && !Cloud().isSynchronizationInProgress(); });
      } else if (step.isAction()) {
        ActInto(step, possible);
      } else {
        DoOther(step);
      }
    } catch (const Killed&) {
    } catch (const Broken&) {
      if (!current->disk->hasFailed()) throw;
    } catch (const std::exception&) {
      if (!current->disk->hasFailed()) throw;
    }
    const bool hasDied = current->disk->hasFailed();
    if (current->isRunning()) StopCurrent();
    // Arming clears what the dying left behind.
    current->disk->FailOnly(std::numeric_limits<int>::max());
    current->disk->Heal();
    if (step.index > 0) {
      current->disk->FailFrom(step.index - 1);
      try {
        current->SetOnline(!isOffline);
        current->Start();
        RunUntil([&] { return !current->isSyncScreenShown() && !Cloud().isSynchronizationInProgress(); });
      } catch (const Killed&) {
      } catch (const Broken&) {
        if (!current->disk->hasFailed()) throw;
      } catch (const std::exception&) {
        if (!current->disk->hasFailed()) throw;
      }
      if (current->isRunning()) StopCurrent();
      current->disk->FailOnly(std::numeric_limits<int>::max());
      current->disk->Heal();
    }
    isDying = false;
    if (std::exchange(hasStartedAfreshWhileDying, false) && !KeepsLeftCopiesOnTheDisk())
      leftBy[currentNumber].clear();
    current->SetOnline(!isOffline);
    current->Start();
    RunUntil([&] { return !current->isSyncScreenShown() && !Cloud().isSynchronizationInProgress(); });
    const PlayState found = PlayState::OfGame();
    const std::string at = fmt::format("{} at file operation {}", hasDied ? "killed" : "restarted", kill);
    const auto isPossible = [&] {
      return std::ranges::any_of(possible, [&](const PlayState& state) {
        return state == found || (step.isAction() && state.Progress() == found.Progress());
      });
    };
    if (schedule.mode == Mode::TakingTurns) {
      if (step.kind == Kind::Session) possible = {truth};
      if (!isPossible())
        throw Broken{"kill", fmt::format("{}, then started again, the game holds {}; expected {}", at,
                                         found.Difference(possible.back()), possible.back().Text())};
    } else if (!reached.contains(found) && !isPossible()) {
      throw Broken{"mix",
                   fmt::format("{}, then started again, the game holds a copy that no device reached: {}", at,
                               found.Text())};
    }
    Reach(found);
    if (step.kind == Kind::Session) StartedWith(found);
    if (schedule.mode == Mode::Overlapping) {
      if ((step.isAction() && isPossible()) || !lineageOf.contains(found)) {
        ObserveChange(currentNumber, found);
      } else if (step.isAction()) {
        // What the restart met may have been weighed against any write that the action had made.
        ObserveAfterAnyOf(currentNumber, possible, found);
      } else {
        Observe(currentNumber, found, accounts[currentNumber] == 0);
      }
    }
    if (isWeighed) conflictsWhenJoined += conflicts - conflictsBefore;
    CheckNoConflict();
  }

  bool KeepsLeftCopiesOnTheDisk() const {
    const auto file = current->dataFolder / NXSnapshotCloudSync::snapshotSyncFileName;
    if (!std::filesystem::exists(file)) return false;
    try {
      return !ProtoSerializer::Deserialize<ProtoModels::SnapshotSyncInfo>(FileSystem{}.Read(file))
                  .leftAccounts.empty();
    } catch (const std::exception&) {
      return false;
    }
  }

  // Overlapping: which of the changes that the devices made each copy holds, so that what the cloud save
  // decides can be weighed as the rule would.

  // The device played from what it held to `now`, and may have sent it since.
  void ObserveChange(int device, const PlayState& now) {
    if (schedule.mode != Mode::Overlapping) return;
    Copy& held = heldBy[device];
    if (now != held.content) {
      held.content = now;
      held.lineage.insert(changes++);
    }
    ObserveServer();
    Note(held);
  }

  // The device holds `now` after a step that played nothing: a copy that it took from the server, and that
  // comes from what it held, or that the rule chose over it. With `isChecked` false, as across a login, only
  // taken note of.
  void Observe(int device, const PlayState& now, bool isChecked) {
    if (schedule.mode != Mode::Overlapping) return;
    ObserveServer();
    Copy& held = heldBy[device];
    if (now != held.content) {
      const auto known = lineageOf.find(now);
      if (now != stored.content && known == lineageOf.end()) return ObserveChange(device, now);
      const Copy taken{now, now == stored.content ? stored.lineage : known->second};
      if (isChecked) CheckChoice(held, taken, true, fmt::format("device {}", device));
      held = taken;
    }
    Note(held);
  }

  void ObserveAfterAnyOf(int device, const std::vector<PlayState>& possible, const PlayState& now) {
    if (accounts[device] != 0) return Observe(device, now, false);
    ObserveServer();
    Copy& held = heldBy[device];
    const Copy taken{now, now == stored.content ? stored.lineage : lineageOf.at(now)};
    std::optional<Broken> broken;
    for (const PlayState& state : possible) {
      Copy from = held;
      if (state.Progress() != held.content.Progress()) {
        from.content = state;
        from.lineage.insert(changes++);
      }
      try {
        CheckChoice(from, taken, true, fmt::format("device {}", device));
        broken.reset();
        break;
      } catch (const Broken& found) {
        broken = found;
      }
    }
    if (broken) throw *broken;
    held = taken;
    Note(held);
  }

  void Note(const Copy& held) {
    lineageOf[held.content].insert(held.lineage.begin(), held.lineage.end());
    std::vector<std::set<int>>& seen = lineagesOf[held.content];
    if (std::ranges::find(seen, held.lineage) == seen.end()) seen.push_back(held.lineage);
  }

  // What `to` holds of `from`'s changes, or of a copy alike: one whose changes undid each other holds nothing
  // that its copy lacked.
  bool Holds(const Copy& to, const Copy& from) const {
    if (std::ranges::includes(to.lineage, from.lineage)) return true;
    const auto alike = lineagesOf.find(from.content);
    return alike != lineagesOf.end() && std::ranges::any_of(alike->second, [&](const std::set<int>& lineage) {
             return std::ranges::includes(to.lineage, lineage);
           });
  }

  // Each save that the server kept over the one before it, with the changes that its sender held in it; what
  // was sent holds the changes of the copy it replaced from then on, as the server keeps only an upload that
  // holds them. A copy alike that another device holds says nothing of what the sender's holds: changes that
  // undid each other are changes all the same.
  void ObserveServer() {
    for (const auto& [save, number] : server.TakeStored()) {
      const PlayState now = PlayState::Of(save);
      Copy* sender = heldBy[number].content == now ? &heldBy[number] : nullptr;
      // A copy alike sent over it holds the changes of both; a refusal, of whatever was sent, leaves the save
      // as it was, and so does an update answered with a failure.
      const bool isStoredAnew = std::exchange(storedGuid, save.snapshotGUID) != save.snapshotGUID;
      if (now == stored.content) {
        if (Copy& playing = heldBy[number]; isStoredAnew && playing.content == now) {
          stored.lineage.insert(playing.lineage.begin(), playing.lineage.end());
          playing.lineage = stored.lineage;
          Note(stored);
        }
        continue;
      }
      const auto known = lineageOf.find(now);
      // What the sender held as it sent the save: what it holds, or what it held earlier with those bytes.
      const std::set<int>* held = sender ? &sender->lineage : HeldEarlier(number, now);
      Copy sent{now, held ? *held : known != lineageOf.end() ? known->second : stored.lineage};
      if (sender || known != lineageOf.end()) {
        CheckChoice(stored, sent, false, "the server");
      } else {
        sent.lineage.insert(changes++);
      }
      sent.lineage.insert(stored.lineage.begin(), stored.lineage.end());
      stored = sent;
      if (sender) sender->lineage = stored.lineage;
      Note(stored);
    }
  }

  // What a device that has played on since held when it sent a copy alike with `content`: of the ways that
  // reached that copy, the latest that its own comes from. Two devices that made the same change each made
  // one, and a copy that one of them sent holds only its own.
  const std::set<int>* HeldEarlier(int device, const PlayState& content) const {
    const auto alike = lineagesOf.find(content);
    if (alike == lineagesOf.end()) return nullptr;
    const std::set<int>* latest = nullptr;
    for (const std::set<int>& lineage : alike->second) {
      if (std::ranges::includes(heldBy[device].lineage, lineage) &&
          (!latest || latest->size() < lineage.size()))
        latest = &lineage;
    }
    return latest;
  }

  // Where `to` replaced `from`, taken by a device or sent over it, it comes from `from`, or the two went
  // their own ways and the rule chose it: more stages win, then more coins, and on a tie what the device
  // sends.
  void CheckChoice(const Copy& from, const Copy& to, bool isTaken, const std::string& who) const {
    if (Holds(to, from)) return;
    if (std::ranges::includes(from.lineage, to.lineage))
      throw Broken{"back", fmt::format("{} went back to a copy that its own comes from: {}; it held {}", who,
                                       to.content.Difference(from.content), from.content.Text())};
    const auto weight = [](const PlayState& copy) { return std::pair{copy.stages, copy.coins}; };
    if (isTaken ? weight(to.content) <= weight(from.content) : weight(to.content) < weight(from.content))
      throw Broken{"rule", fmt::format("{} {} a copy that went its own way, which the rule would not choose: "
                                       "{}; the other held {}",
                                       who, isTaken ? "took" : "kept", to.content.Difference(from.content),
                                       from.content.Text())};
  }

  void Reach(const PlayState& state) {
    reached.insert(state);
    if (schedule.mode == Mode::TakingTurns && current && state != truth) NumberChange(state);
    if (current)
      mostStages[accounts[currentNumber]] = std::max(mostStages[accounts[currentNumber]], state.stages);
    if (schedule.mode == Mode::TakingTurns) truth = state;
  }

  // Taking turns: a change is numbered, but for one back to what the device held on the account since an
  // update last reached the server: changes that undid each other before anything went up are none. A start
  // after a kill may send what the dying step changed before it is numbered here; where an update has just
  // left the server holding it, going back to what the device held before is a change.
  void NumberChange(const PlayState& state) {
    const int account = accounts[currentNumber];
    const std::array seenAt{currentNumber, account, server.UpdatesArrived()};
    const bool hasUpdateArrived = seenWhere[2] != seenAt[2];
    const bool isNewWindow = std::exchange(seenWhere, seenAt) != seenAt;
    if (isNewWindow) seenSinceUpdate = {{truth, lineages[account]}};
    if (const auto seen = seenSinceUpdate.find(state); seen != seenSinceUpdate.end()) {
      lineages[account] = seen->second;
      return;
    }
    lineages[account].insert(changes++);
    if (hasUpdateArrived && PlayState::Of(server.Save(account)) == state) seenSinceUpdate.clear();
    seenSinceUpdate.emplace(state, lineages[account]);
  }

  void CheckUnchangedOrReached(const Step& step) {
    if (!current || !current->isRunning()) return;
    const PlayState found = PlayState::OfGame();
    if (schedule.mode == Mode::TakingTurns) {
      if (found != truth) {
        const std::string word = step.Text();
        const std::string kind =
            step.kind == Kind::Session ? "start" : "changed-by-" + word.substr(0, word.find(':'));
        throw Broken{kind,
                     fmt::format("the game holds {}; expected {}", found.Difference(truth), truth.Text())};
      }
    } else if (!reached.contains(found)) {
      throw Broken{"mix", fmt::format("the game holds a copy that no device reached: {}", found.Text())};
    }
  }

  // A conflict is told only when nothing worse follows, since a loss is what a conflict leads to.
  void CheckNoConflict() {
    if (schedule.mode == Mode::TakingTurns && conflicts > conflictsWhenJoined && !firstConflict)
      firstConflict = currentStep;
  }

  // Sessions

  void BeginSession(int number) {
    EndSessionIfTakingTurns();
    if (schedule.mode == Mode::TakingTurns) server.Heal();
    if (schedule.mode == Mode::Overlapping) ObserveServer();
    server.Backup();
    backedUp = {otherTruth, lineages[1]};
    storedBackup = schedule.mode == Mode::TakingTurns ? Copy{truth, lineages[0]} : stored;
    const int conflictsBefore = conflicts;
    const bool isWeighed = WeighOnStart(number);
    SwitchTo(number);
    if (isWeighed) conflictsWhenJoined += conflicts - conflictsBefore;
    StartedWith(truth);
  }

  void StartedWith(const PlayState& state) {
    heldAtStart = state;
    isPutBack = false;
  }

  // Taking turns, each device ends its session holding the account's copy, and takes the next one whole as
  // it starts, since that holds every change of its own; but where a login's rule made the account's copy
  // over one that the server was put back to, the changes put back are only on the devices that held them.
  // Such a device's copy went its own way, and meets the account's by the rule as it starts: that conflict is
  // no finding. Answers whether the device weighs, having made the rule's choice what the player holds.
  bool WeighOnStart(int number) {
    if (schedule.mode != Mode::TakingTurns) return false;
    const Copy& held = heldBy[number];
    if (std::ranges::includes(lineages[0], held.lineage)) return false;
    const auto weight = [](const PlayState& copy) { return std::pair{copy.stages, copy.coins}; };
    const bool isWeighed = !std::ranges::includes(held.lineage, lineages[0]);
    if (!isWeighed || weight(held.content) >= weight(truth)) truth = held.content;
    lineages[0].insert(held.lineage.begin(), held.lineage.end());
    return isWeighed;
  }

  // As the login screen does: the player's file names the account, and the id is asked for again.
  static void LogInAs(const char* social) {
    NXPlayerSettings::instance().model.facebookPlayerId = social;
    NXPlayerSettings::instance().SetCanCloudSync(true);
    NXPlayerSettings::instance().Save();
    NXServerRequestsBackend::instance()->ResetCache();
  }

  // How a login follows what the device played: as a login step's amount says.
  enum class LoginAfter { Settling, LosingAnAnswer, Unsent, Refused };

  // Once what was played here is on the server, so that nothing of it is lost by the login; over a network
  // that works, as a login needs one. After `LosingAnAnswer`, a stage won goes up last, and the server stores
  // it but its answer is lost, so that the device logs in with an upload of unknown fate. Taking turns, the
  // device then holds exactly what that account last held. After `Unsent`, the device then finishes a room
  // with an object of its own, which has not gone up when it logs in, and after `Refused`, the server refused
  // it: the account left holds what the device held before, and the device's copy has one change more.
  void LogInTo(int account, LoginAfter after) {
    if (!current || !current->isRunning() || isOffline || accounts[currentNumber] == account) return;
    server.Heal();
    SyncUntilSettled();
    // What went up is weighed as what the device held then, and what it took, before it plays on.
    Observe(currentNumber, PlayState::OfGame(), accounts[currentNumber] == 0);
    // Taking turns, a server put back in this session below what this device has held since it started, and
    // which it has not heard of since, keeps the copy put back, refusing what the device sends over it for
    // the number it bears: a return to the account meets that one. What the device played since it started
    // is on the server by now.
    std::optional<Copy> putBack;
    if (schedule.mode == Mode::TakingTurns && accounts[currentNumber] == 0 && isPutBack &&
        truth == heldAtStart) {
      const PlayState onServer = PlayState::Of(server.Save());
      if (onServer != truth && onServer == storedBackup.content) putBack = storedBackup;
    }
    if (after == LoginAfter::LosingAnAnswer) {
      Act({.kind = Kind::Win});
      Reach(PlayState::OfGame());
      ObserveChange(currentNumber, PlayState::OfGame());
      server.SetFault(Fault::CutOff, PathOf("update"));
      Cloud().SynchronizeIfPossible();
      AwaitAnswers();
      server.Heal();
    }
    // What the account left holds, where the device holds more, and the copy that the device puts by for it:
    // what it agreed with that account last, or sent to it.
    const int left = accounts[currentNumber];
    std::optional<Copy> leftOnServer = putBack;
    Copy putBy{PlayState::OfGame(), lineages[left]};
    if (after == LoginAfter::Unsent || after == LoginAfter::Refused) {
      if (!leftOnServer) leftOnServer = putBy;
      const int object = unsentObjects++;
      Act({.kind = Kind::Room, .amount = 1000 + object, .index = object});
      Reach(PlayState::OfGame());
      ObserveChange(currentNumber, PlayState::OfGame());
      if (after == LoginAfter::Refused) {
        server.SetFault(Fault::Status500, PathOf("update"));
        Cloud().SynchronizeIfPossible();
        AwaitAnswers();
        server.Heal();
        putBy = {PlayState::OfGame(), lineages[left]};
      }
    }
    auto [expected, lineage] = AfterLogin(account);
    leftBy[currentNumber].erase(account);
    leftBy[currentNumber][left] = {putBy.content, putBy.lineage};
    accounts[currentNumber] = account;
    mostStages[account] = std::max(mostStages[account], PlayState::OfGame().stages);
    LogInAs(account == 0 ? socialId : otherSocialId);
    // As the login screen starts one. Copies of two accounts meet by the rule, so what it decides is checked
    // below in place of its conflicts.
    const int conflictsBefore = conflicts;
    Cloud().SynchronizeIfPossible();
    SyncUntilSettled();
    conflictsWhenJoined += conflicts - conflictsBefore;
    const PlayState found = PlayState::OfGame();
    if (schedule.mode == Mode::TakingTurns) {
      if (found != expected)
        throw Broken{"login", fmt::format("logged in to account {}, the game holds {}; expected {}", account,
                                          found.Difference(expected), expected.Text())};
      otherTruth = std::exchange(truth, found);
      if (leftOnServer)
        std::tie(otherTruth, lineages[left]) = std::pair{leftOnServer->content, leftOnServer->lineage};
      lineages[account] = std::move(lineage);
    }
    Reach(found);
  }

  // What a login from the account that the device plays to `account` should leave, as the cloud save
  // promises: where one copy holds every change of the other, the later one; else the rule's choice. A
  // device that holds just what it held when it left `account` holds the copy it held then, whatever it
  // met elsewhere. Answers it, and what the account's copy then comes from.
  std::pair<PlayState, std::set<int>> AfterLogin(int account) const {
    const auto left = leftBy[currentNumber].find(account);
    const bool isAsLeft = left != leftBy[currentNumber].end() && left->second.first == PlayState::OfGame();
    const std::set<int>& mine = isAsLeft ? left->second.second : lineages[accounts[currentNumber]];
    const std::set<int>& theirs = lineages[account];
    if (std::ranges::includes(mine, theirs)) return {truth, mine};
    if (std::ranges::includes(theirs, mine)) return {otherTruth, theirs};
    const bool isTheirs =
        otherTruth.stages != truth.stages ? otherTruth.stages > truth.stages : otherTruth.coins > truth.coins;
    if (isTheirs) return {otherTruth, theirs};
    std::set<int> both = mine;
    both.insert(theirs.begin(), theirs.end());
    return {truth, both};
  }

  // Every device's record of the cloud save as the previous version kept it, which remembered an upload of
  // unknown fate by its number and identifier, or, with `isOldest`, where a device is in step, as the version
  // before kept it, which knew a change only by its mark; and the server's saves as those stored them, so
  // that what each snapshot comes from is known by its number alone.
  void UpgradeFromThePreviousVersion(bool isOldest) {
    const bool wasRunning = current && current->isRunning();
    if (wasRunning) StopCurrent();
    server.StoreAsThePreviousVersion();
    // The previous version kept nothing of the accounts left.
    for (auto& left : leftBy) left.clear();
    for (const auto& device : devices) {
      const auto file = device->dataFolder / NXSnapshotCloudSync::snapshotSyncFileName;
      if (!std::filesystem::exists(file)) continue;
      const auto info = ProtoSerializer::Deserialize<ProtoModels::SnapshotSyncInfo>(FileSystem{}.Read(file));
      ProtoModels::SnapshotSyncInfo previous = AsThePreviousVersionKeptIt(info);
      const bool isSent = info.heldGuid.value_or("") != info.serverAcceptedGuid.value_or("");
      const bool isInStep = !isSent && info.localGuid == info.serverAcceptedGuid;
      if (!isOldest || !isInStep) {
        previous.agreedFiles = info.agreedFiles;
        previous.agreedDigests = info.agreedDigests;
      }
      if (isSent) {
        previous.serverSnapSentVersion = info.serverSnapAcceptedVersion + 1;
        previous.serverSentGuid = info.heldGuid;
      }
      std::filesystem::remove(device->dataFolder / "preferences" / NXSnapshotCloudSync::snapshotSyncFileName);
      FileSystem{}.Write(file, ProtoSerializer::Serialize(previous));
    }
    if (!wasRunning) return;
    current->SetOnline(!isOffline);
    current->Start();
    RunUntil([&] { return !current->isSyncScreenShown() && !Cloud().isSynchronizationInProgress(); });
  }

  void EndSessionIfTakingTurns() {
    if (schedule.mode == Mode::TakingTurns && current && current->isRunning()) EndSession();
  }

  // The network heals, and the device syncs until the server has answered, asking once at least, as it does
  // every half hour, so that it learns of a server put back.
  void EndSession() {
    if (!current || !current->isRunning()) return;
    server.Heal();
    isOffline = false;
    current->SetOnline(true);
    AwaitAnswers();
    if (accounts[currentNumber] != 0) LogInTo(0, LoginAfter::Settling);
    Cloud().SynchronizeIfPossible();
    SyncUntilSettled();
    CheckNoConflict();
    const PlayState found = PlayState::OfGame();
    if (found != truth)
      throw Broken{"end", fmt::format("at the end of a session the game holds {}; expected {}",
                                      found.Difference(truth), truth.Text())};
    CheckServerHolds(truth);
    heldBy[currentNumber] = {truth, lineages[0]};
  }

  void CheckServerHolds(const PlayState& expected) const {
    const PlayState held = PlayState::Of(server.Save());
    if (held != expected)
      throw Broken{"server", fmt::format("the server holds {}; expected {}", held.Difference(expected),
                                         expected.Text())};
  }

  // Each device in turn, and the server, hold what the player holds; where a device's copy wins the rule on
  // the way, each is asked once more, as each must take it.
  void CheckEveryDeviceHolds() {
    for (int round = 0; round < 2; ++round) {
      const PlayState expected = truth;
      for (int number = 0; number < schedule.devices; ++number) {
        const int conflictsBefore = conflicts;
        const bool isWeighed = WeighOnStart(number);
        SwitchTo(number);
        SyncUntilSettled();
        if (isWeighed) conflictsWhenJoined += conflicts - conflictsBefore;
        CheckNoConflict();
        const PlayState found = PlayState::OfGame();
        if (found != truth)
          throw Broken{"end", fmt::format("device {} holds {}; expected {}", number, found.Difference(truth),
                                          truth.Text())};
        heldBy[number] = {truth, lineages[0]};
      }
      StopCurrent();
      if (truth == expected) break;
    }
    CheckServerHolds(truth);
  }

  // The network heals; the devices sync in turn until none has a change pending and a get changes nothing.
  void SettleOverlapping() {
    server.Heal();
    isOffline = false;
    std::vector<std::optional<PlayState>> held(schedule.devices);
    for (int round = 0; round < 6; ++round) {
      bool hasChanged = false;
      for (int number = 0; number < schedule.devices; ++number) {
        // A start that sends its copy up changes what the others take.
        const int serverSnapshot = server.Save().snapshotId;
        SwitchTo(number);
        Observe(number, PlayState::OfGame(), accounts[number] == 0);
        if (accounts[number] != 0) {
          LogInTo(0, LoginAfter::Settling);
          Observe(number, PlayState::OfGame(), false);
        }
        for (int attempt = 0;; ++attempt) {
          if (attempt == 8) throw Broken{"unsettled", "a device never stopped changing"};
          AwaitAnswers();
          const PlayState before = PlayState::OfGame();
          const bool hadChanges = Cloud().haveLocalChanges();
          Cloud().SynchronizeIfPossible();
          AwaitAnswers();
          const PlayState after = PlayState::OfGame();
          if (!reached.contains(after))
            throw Broken{"mix", fmt::format("device {} holds a copy that no device reached: {}", number,
                                            after.Text())};
          Observe(number, after, true);
          if (!hadChanges && after == before && !Cloud().haveLocalChanges()) break;
          hasChanged = true;
        }
        const PlayState now = PlayState::OfGame();
        hasChanged = hasChanged || held[number] != now || server.Save().snapshotId != serverSnapshot;
        held[number] = now;
      }
      if (!hasChanged) {
        for (int number = 1; number < schedule.devices; ++number) {
          if (held[number] != held[0])
            throw Broken{"disagree", fmt::format("device {} holds {} where device 0 holds {}", number,
                                                 held[number]->Difference(*held[0]), held[0]->Text())};
        }
        StopCurrent();
        // The rule weighs stages first, and play only ever adds them.
        if (held[0]->stages != mostStages[0])
          throw Broken{"lost", fmt::format("the devices settled on {} stages where one of them reached {}",
                                           held[0]->stages, mostStages[0])};
        return CheckServerHolds(*held[0]);
      }
    }
    throw Broken{"unsettled", "the devices went on changing for six rounds"};
  }

  // Actions

  // Does what the player does, and answers what the game should hold after each write that it makes.
  std::vector<PlayState> Act(const Step& step) {
    std::vector<PlayState> states;
    ActInto(step, states);
    if (current->disk->hasFailed()) throw Killed{};
    return states;
  }

  // Adds each state as its write is made, so that a kill on the way leaves those made before it.
  void ActInto(const Step& step, std::vector<PlayState>& states) {
    PlayState state = PlayState::OfGame();
    NXPlayerSettings& player = NXPlayerSettings::instance();
    WalletManager& wallet = player.walletManager;
    const auto capped = [](CurrencyType type, std::int64_t balance) {
      return std::min<std::int64_t>(balance, WalletManager::MaxCurrencyCount(type));
    };
    const auto add = [&](CurrencyType type, int amount) {
      wallet.AddCurrency(type, amount);
      std::int64_t& balance = type == CurrencyType::coins      ? state.coins
                              : type == CurrencyType::diamonds ? state.diamonds
                                                               : state.rubies;
      balance = capped(type, balance + amount);
      states.push_back(state);
    };
    const auto pay = [&](int price) {
      wallet.BuyItemCoins(price);
      state.coins -= price;
      states.push_back(state);
    };
    switch (step.kind) {
      case Kind::Win: {
        NXMatch3::Match3StagesDB* stages = NXMatch3::Match3StagesDB::instance();
        NXMatch3::Match3StagesDB::Stage* stage = stages ? stages->currentStage() : nullptr;
        if (stage) {
          if (stage->index == stages->passedStages()) ++state.stages;
          stage->OnGameComplete({.isWin = true});
          states.push_back(state);
        }
        add(CurrencyType::coins, winCoins);
        add(ConfigBase::instance().carPartsCurrencyType(), 1);
        break;
      }
      case Kind::Earn: add(CurrencyType::coins, step.amount); break;
      case Kind::Spend:
        if (wallet.CanBuyItemWithPrice(step.amount, CurrencyType::coins)) pay(step.amount);
        break;
      case Kind::Room: {
        if (step.pays && !wallet.CanBuyItemWithPrice(roomPrice, CurrencyType::coins)) break;
        if (step.pays) pay(roomPrice);
        const char* name = roomNames[step.index % std::size(roomNames)];
        // A room that is looked up for the first time is written at once.
        const auto room = RoomsBackend::instance().GetRoom(name);
        state.rooms[name];
        states.push_back(state);
        const std::string object = fmt::format("object{}", step.amount);
        room->GetOrCreateVisualObjectModel(object).isOwned = true;
        room->SetIsPassed(true);
        state.rooms[name].isPassed = true;
        state.rooms[name].owned.insert(object);
        states.push_back(state);
        break;
      }
      case Kind::Shop: {
        const std::string receipt = fmt::format("receipt{}", step.index);
        PlayerInventory& inventory = PlayerInventory::instance();
        inventory.GrantOnce(receipt, [&] { inventory.Add(NXMatch3::PowerupType::Hammer, purchaseHammers); });
        state.items["used receipt_" + receipt] += 1;
        state.items["owned " + PlayerInventory::PowerupId(NXMatch3::PowerupType::Hammer)] += purchaseHammers;
        states.push_back(state);
        const bool wasSuspended = std::exchange(player.isSavingSuspended, true);
        wallet.AddCurrency(CurrencyType::coins, purchaseCoins);
        player.isSavingSuspended = wasSuspended;
        player.AddPurchase({.purchasedSomething = true, .productId = "coins_500", .receipt = receipt});
        state.coins = capped(CurrencyType::coins, state.coins + purchaseCoins);
        state.receipts.insert(receipt);
        states.push_back(state);
        break;
      }
      case Kind::Music:
        player.SetIsMusicOff(!player.isMusicOff());
        state.isMusicOff = !state.isMusicOff;
        states.push_back(state);
        break;
      case Kind::Sound:
        player.SetIsSoundFXOff(!player.isSoundFXOff());
        state.isSoundOff = !state.isSoundOff;
        states.push_back(state);
        break;
      default: break;
    }
  }

  const Schedule& schedule;
  const bool traces;
  const Joined* joined = nullptr;
  Server server;
  std::vector<std::unique_ptr<Device>> devices;
  Device* current = nullptr;
  bool isOffline = false;
  std::optional<int> killAt;
  // Whether the device runs towards a kill, and whether it started its record of the cloud save afresh then.
  bool isDying = false;
  bool hasStartedAfreshWhileDying = false;
  // The objects of rooms finished before a login that did not wait for them to go up.
  int unsentObjects = 0;
  std::optional<double> silencedSince;
  // Until when the game waits for the request that the server holds while it answers later ones.
  std::optional<double> heldUntil;
  // Taking turns: what the player holds now on the account that the device plays, and on the other.
  // Overlapping: what every device has held.
  PlayState truth;
  PlayState otherTruth;
  // Taking turns: the changes that each account's copy holds, by number, and the other account as the server
  // was last backed up.
  std::array<std::set<int>, 2> lineages{std::set<int>{}, std::set<int>{}};
  int changes = 0;
  // Taking turns: what the device held on the account, with the changes of each, since an update last
  // reached the server, and where that was: the device, the account and the updates that had reached it.
  std::map<PlayState, std::set<int>> seenSinceUpdate;
  std::array<int, 3> seenWhere{-1, -1, -1};
  std::pair<PlayState, std::set<int>> backedUp;
  std::set<PlayState> reached;
  // Overlapping: the copy that each device held when last seen, the devices' account's save, that save when
  // the server was last backed up, and the changes that each copy seen held. Taking turns: the copy of the
  // devices' account that each device held when it last synced at the end of a session, and that account's
  // copy when the server was last backed up.
  std::vector<Copy> heldBy;
  Copy stored;
  // The identifier of the server's save as the last update left it.
  std::string storedGuid;
  Copy storedBackup;
  // Taking turns: what the device playing held as its session started, and whether the server has been put
  // back since.
  PlayState heldAtStart;
  bool isPutBack = false;
  std::map<PlayState, std::set<int>> lineageOf;
  std::map<PlayState, std::vector<std::set<int>>> lineagesOf;
  int conflicts = 0;
  int conflictsWhenJoined = 0;
  int syncsBegun = 0;
  int currentNumber = 0;
  // The account that each device is logged in to, and the most stages that a device reached on each.
  std::vector<int> accounts;
  // Taking turns: for each device, by account that it left, what it held then and the changes of that copy.
  std::vector<std::map<int, std::pair<PlayState, std::set<int>>>> leftBy;
  std::array<int, 2> mostStages{};
  PlayState otherAccount;
  int currentStep = 0;
  std::optional<int> firstConflict;
  std::deque<std::string> recentLines;
  log::Redirection redirection;
};

}  // namespace

std::optional<Finding> Play(const Schedule& schedule, bool traces) {
  // Joining, before the schedule's own steps, may break a promise as well.
  try {
    return Player(schedule, traces).Run();
  } catch (const Broken& broken) {
    return Finding{.kind = broken.kind, .detail = broken.detail};
  } catch (const std::exception& error) {
    return Finding{.kind = "crash", .detail = error.what()};
  }
}

Schedule Shrink(const Schedule& schedule, const std::string& kind, int mostTries) {
  Schedule shortest = schedule;
  int tries = 0;
  for (bool isShorter = true; isShorter && tries < mostTries;) {
    isShorter = false;
    for (int at = static_cast<int>(shortest.steps.size()) - 1; at >= 0 && tries < mostTries; --at) {
      Schedule candidate = shortest;
      candidate.steps.erase(candidate.steps.begin() + at);
      ++tries;
      const std::optional<Finding> finding = Play(candidate);
      if (finding && finding->kind == kind) {
        shortest = std::move(candidate);
        isShorter = true;
      }
    }
  }
  for (int devices = 2; devices < shortest.devices && tries < mostTries; ++devices) {
    Schedule candidate = shortest;
    candidate.devices = devices;
    if (std::ranges::any_of(candidate.steps, [&](const Step& step) { return step.device >= devices; }))
      continue;
    ++tries;
    const std::optional<Finding> finding = Play(candidate);
    if (finding && finding->kind == kind) shortest = std::move(candidate);
  }
  return shortest;
}

}  // namespace rivetta::syncfuzz
