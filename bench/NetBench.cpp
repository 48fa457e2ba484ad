// What outside answers cost the game: percent-encoding a value for an address, by its length, and the longest
// frame and the growth in memory while a hostile server answers: a nonce of 64 MB, a cloud save of four
// million empty files, a message list of a quarter of a million empty messages. Run each of those alone,
// since the high-water mark counts for the whole process.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>

#include "engine/net/WebRequest.h"
#include "engine/platform/TextEncoding.h"
#include "rivetta-devserver/server/DevServer.h"
#include "services/backend/NXServerRequestsBackend.h"
#include "services/backend/messages/NXServerMessages.h"
#include "services/bundles/BundleLoader.h"
#include "support/HeadlessGame.h"
#include "support/HostileAnswers.h"

namespace rivetta {
namespace {

using Clock = std::chrono::steady_clock;

void PercentEncodeValue(benchmark::State& state) {
  // As a signature or a Base64 body would be: mostly letters, with the odd character to escape.
  std::string value(static_cast<std::size_t>(state.range()), 'a');
  for (std::size_t at = 0; at < value.size(); at += 8) value[at] = '+';
  for (auto _ : state) benchmark::DoNotOptimize(PercentEncode(value));
  state.SetBytesProcessed(state.iterations() * state.range());
}
BENCHMARK(PercentEncodeValue)->Arg(64)->Arg(64 << 10)->Arg(16 << 20)->Unit(benchmark::kMicrosecond);

constexpr const char* keys = R"("publicKey": "bench-public", "privateKey": "bench-private")";

// The development server in a process of its own, so that its copies of the answer count for nothing here.
// It answers every request for `path` with `answer`, and ends with this object.
class ServerProcess {
 public:
  ServerProcess(const std::string& path, const std::string& answer) {
    int portPipe[2];
    if (pipe(portPipe) != 0 || pipe(lifeline) != 0) throw std::runtime_error("no pipes");
    child = fork();
    if (child == 0) {
      const TemporaryFolder folder;
      devserver::DevServer server(
          {.folder = folder.path, .settings = Json::Parse(fmt::format(R"({{"backend": {{{}}}}})", keys))});
      server.SetAnswer(path, answer);
      const int port = server.port();
      close(lifeline[1]);
      if (write(portPipe[1], &port, sizeof port) == sizeof port) {
        char ignored;
        while (read(lifeline[0], &ignored, 1) > 0) {
        }
      }
      _exit(0);
    }
    close(lifeline[0]);
    if (read(portPipe[0], &port, sizeof port) != sizeof port) throw std::runtime_error("no server");
    close(portPipe[0]);
    close(portPipe[1]);
  }
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;
  ~ServerProcess() {
    close(lifeline[1]);
    waitpid(child, nullptr, 0);
  }

  int port = 0;

 private:
  pid_t child = 0;
  int lifeline[2]{};
};

// Sets the game on the server at that address, and tells when it is over.
using IsOver = std::function<bool()>;

IsOver FetchSave(const std::string&) {
  const auto isOver = std::make_shared<bool>(false);
  NXServerRequestsBackend::instance()->GetCSData(std::make_shared<GetCloudSyncDataRequest>(),
                                                 [isOver](const ServerRequestPtr&) { *isOver = true; });
  return [isOver] { return *isOver; };
}

IsOver FetchMessages(const std::string&) {
  const auto isOver = std::make_shared<bool>(false);
  NXServerMessages::instance()->GetMessages([isOver](const ServerRequestPtr&) { *isOver = true; });
  return [isOver] { return *isOver; };
}

// The room, which depends on every other bundle that the manifest lists.
IsOver LoadRoom(const std::string& serverUrl) {
  BundleLoader::instance()->InitUris({serverUrl}, {serverUrl});
  BundleLoader::instance()->LoadManifest();
  const auto room = BundleLoader::instance()->LoadBundle("room");
  return [room] { return room->IsDone; };
}

void HostileAnswer(benchmark::State& state, const std::string& path, const std::string& answer,
                   IsOver (*ask)(const std::string& serverUrl)) {
  const ServerProcess server(path, answer);
  const std::string serverUrl = fmt::format("http://127.0.0.1:{}/", server.port);
  HeadlessGame game({.settings = fmt::format(R"({{"backend": {{"urlBase": "{}", {}}}}})", serverUrl, keys)});
  for (auto _ : state) {
    std::ofstream("/proc/self/clear_refs") << "5";
    const double before = ResidentMB("VmRSS:");
    const IsOver isOver = ask(serverUrl);
    double longest = 0;
    while (!isOver()) {
      const Clock::time_point start = Clock::now();
      game.Step(1, WebRequest::activeCount() > 0 ? 0 : frame::nominalSeconds);
      longest = std::max(longest, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    state.counters["longestStepMs"] = longest;
    state.counters["growthMB"] = ResidentMB("VmHWM:") - before;
  }
}
BENCHMARK_CAPTURE(HostileAnswer, HugeNonce, "/client/nonce", std::string(64u << 20, 'n'), FetchSave)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
// Each file empty, of revision 0.
BENCHMARK_CAPTURE(HostileAnswer, ManyFilesSave, "/cs/get", Repeated({"\x0a\x02\x10\x00", 4}, 4'500'000),
                  FetchSave)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
// Each message empty but for an empty title.
BENCHMARK_CAPTURE(HostileAnswer, LongMessageList, "/messages/getMessages",
                  Repeated({"\x0a\x02\x0a\x00", 4}, 250'000), FetchMessages)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(HostileAnswer, WideManifest, "/AssetBundleManifest.bmani", WideManifest(30'000), LoadRoom)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace rivetta
