// What outside answers cost the game: percent-encoding a value for an address, by its length, and the longest
// frame and the growth in memory while a cloud save is fetched from a server whose nonce is 64 MB long. Run
// the second alone, since the high-water mark counts for the whole process.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <stdexcept>
#include <string>

#include "engine/net/WebRequest.h"
#include "engine/platform/TextEncoding.h"
#include "rivetta-devserver/server/DevServer.h"
#include "services/backend/NXServerRequestsBackend.h"
#include "support/HeadlessGame.h"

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

double ResidentMB(std::string_view field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field)) return std::stod(line.substr(line.find(':') + 1)) / 1024;
  }
  return 0;
}

constexpr const char* keys = R"("publicKey": "bench-public", "privateKey": "bench-private")";

// The development server in a process of its own, so that its copies of the answer count for nothing here.
// It answers every nonce with `nonce`, and ends with this object.
class ServerProcess {
 public:
  explicit ServerProcess(std::size_t nonceLength) {
    int portPipe[2];
    if (pipe(portPipe) != 0 || pipe(lifeline) != 0) throw std::runtime_error("no pipes");
    child = fork();
    if (child == 0) {
      const TemporaryFolder folder;
      devserver::DevServer server(
          {.folder = folder.path, .settings = Json::Parse(fmt::format(R"({{"backend": {{{}}}}})", keys))});
      server.SetAnswer("/client/nonce", std::string(nonceLength, 'n'));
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

void HugeNonce(benchmark::State& state) {
  const ServerProcess server(64u << 20);
  HeadlessGame game({.settings = fmt::format(R"({{"backend": {{"urlBase": "http://127.0.0.1:{}/", {}}}}})",
                                             server.port, keys)});
  for (auto _ : state) {
    std::ofstream("/proc/self/clear_refs") << "5";
    const double before = ResidentMB("VmRSS:");
    bool isOver = false;
    NXServerRequestsBackend::instance()->GetCSData(std::make_shared<GetCloudSyncDataRequest>(),
                                                   [&](const ServerRequestPtr&) { isOver = true; });
    double longest = 0;
    while (!isOver) {
      const Clock::time_point start = Clock::now();
      game.Step(1, WebRequest::activeCount() > 0 ? 0 : frame::nominalSeconds);
      longest = std::max(longest, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    state.counters["longestStepMs"] = longest;
    state.counters["growthMB"] = ResidentMB("VmHWM:") - before;
  }
}
BENCHMARK(HugeNonce)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace rivetta
