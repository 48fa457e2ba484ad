// What abuse costs the development server: the memory and time that refusing a 300 MB body takes, and how
// long an ordinary request waits beside more clients than the server has workers, each dripping its request a
// byte every quarter of a second. One iteration each.
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <chrono>
#include <thread>

#include "rivetta-devserver/server/DevServer.h"
#include "support/Fakes.h"
#include "support/RawConnection.h"

namespace rivetta {
namespace {

using namespace std::chrono_literals;
using devserver::DevServer;

void DevServerLongBody(benchmark::State& state) {
  const TemporaryFolder folder;
  DevServer server({.folder = folder.path});
  const std::string megabyte(std::size_t{1} << 20, 'A');
  for (auto _ : state) {
    RawConnection connection(server.port());
    connection.Send(
        fmt::format("POST /cs/update HTTP/1.1\r\nContent-Length: {}\r\n\r\n", 300 * megabyte.size()));
    state.counters["growthMB"] = GrowthWhileSending(connection, megabyte, 300);
    state.counters["status"] = StatusOf(connection.Answer(60s));
  }
}

void DevServerBesideDrippers(benchmark::State& state) {
  const TemporaryFolder folder;
  DevServer server({.folder = folder.path});
  for (auto _ : state) {
    const Drippers drippers(server.port(), std::thread::hardware_concurrency() + 8);
    std::this_thread::sleep_for(300ms);
    const auto start = std::chrono::steady_clock::now();
    RawConnection ordinary(server.port());
    ordinary.Send("GET /client/nonce HTTP/1.1\r\n\r\n");
    state.counters["status"] = StatusOf(ordinary.Answer(60s));
    state.counters["waitSeconds"] =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
}

BENCHMARK(DevServerLongBody)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(DevServerBesideDrippers)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace rivetta
