// What abuse costs the development server: the memory and time that refusing a 300 MB body takes, and 6 MB
// of headers on as many requests at once as it has workers, and ten thousand requests with long paths of
// their own; and how long an ordinary request waits beside more clients than the server has workers, each
// dripping its request a byte every quarter of a second. One iteration each.
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <chrono>
#include <thread>
#include <vector>

#include "rivetta-devserver/server/DevServer.h"
#include "support/Fakes.h"
#include "support/RawConnection.h"
#include "support/Resident.h"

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

void DevServerManyHeaders(benchmark::State& state) {
  const TemporaryFolder folder;
  DevServer server({.folder = folder.path});
  std::string lines;
  for (int i = 0; i < 20000; ++i) lines += "a:b\r\n";
  for (auto _ : state) {
    std::vector<RawConnection> connections;
    for (unsigned i = 0; i < std::thread::hardware_concurrency(); ++i) {
      connections.emplace_back(server.port()).Send("GET /client/nonce HTTP/1.1\r\n");
    }
    state.counters["growthMB"] = GrowthWhileSending(connections, lines, 60);
    state.counters["status"] = StatusOf(connections.front().Answer(60s));
  }
}

// Growth over the first and over the second five thousand requests.
void DevServerManyPaths(benchmark::State& state) {
  const TemporaryFolder folder;
  DevServer server({.folder = folder.path});
  const std::string longPath(7000, 'a');
  int sent = 0;
  const auto growthOver = [&](int requests) {
    const double before = Resident::Now().nowMB;
    for (const int end = sent + requests; sent < end; ++sent) {
      RawConnection connection(server.port());
      connection.Send(fmt::format("GET /{}{} HTTP/1.1\r\n\r\n", longPath, sent));
      connection.Answer(10s);
    }
    return Resident::Now().nowMB - before;
  };
  for (auto _ : state) {
    state.counters["firstGrowthMB"] = growthOver(5000);
    state.counters["secondGrowthMB"] = growthOver(5000);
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
BENCHMARK(DevServerManyHeaders)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(DevServerManyPaths)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(DevServerBesideDrippers)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace rivetta
