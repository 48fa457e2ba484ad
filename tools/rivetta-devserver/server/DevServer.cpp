#include "rivetta-devserver/server/DevServer.h"

#include <fmt/core.h>
#include <httplib.h>

#include <cctype>
#include <condition_variable>
#include <csignal>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/core/Log.h"
#include "rivetta-devserver/server/AnalyticsStream.h"
#include "rivetta-devserver/server/Backend.h"
#include "rivetta-devserver/server/GuardedServer.h"

namespace rivetta::devserver {
namespace {

constexpr const char* loopback = "127.0.0.1";
constexpr const char* binaryType = "application/octet-stream";
constexpr std::string_view bundlePath = "/vorlund_ab/";
constexpr std::chrono::seconds lateness{2};

std::string TextOr(const Json& value, const char* fallback = "") {
  return value.text() ? *value.text() : fallback;
}

Request Translate(const httplib::Request& sent, std::string body) {
  Request request{.method = sent.method, .path = sent.path, .target = sent.target, .body = std::move(body)};
  request.address = sent.remote_addr;
  request.parameters.insert(sent.params.begin(), sent.params.end());
  for (const auto& [name, value] : sent.headers) {
    std::string lowerCase = name;
    for (char& letter : lowerCase)
      letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    request.headers[lowerCase] = value;
  }
  return request;
}

}  // namespace

class DevServer::Listener {
 public:
  explicit Listener(Options chosen);
  ~Listener();

  int port = 0;

  // Guards everything below, and the services: they answer one request at a time.
  std::mutex mutex;
  std::condition_variable faultChanged;
  Fault fault = Fault::None;
  std::string faultyPath;
  // The fault lasts for the requests that it holds, and spares those that come after.
  bool keepsOnlyHeld = false;
  TextMap fixedAnswers;
  // A flood of one request costs one entry, and a flood of different ones no more than the limits allow: the
  // paths past them count only in the total.
  std::map<std::string, int> requestsByPath;
  int requestsOfOtherPaths = 0;

 private:
  void Serve(const httplib::Request& sent, std::string body, httplib::Response& response);
  void Count(const httplib::Request& sent);
  void Report(const httplib::Request& sent, int status);
  Answer Route(const Request& request, Fault applies);
  Answer BundleFile(const std::string& name) const;
  void SendInHalves(std::string body, Fault applies, httplib::Response& response);

  Options options;
  Backend backend;
  AnalyticsStream analytics;
  GuardedServer http;
  std::thread thread;
};

DevServer::Listener::Listener(Options chosen)
    : options(std::move(chosen)),
      backend(options.folder, TextOr(options.settings["backend"]["publicKey"]),
              TextOr(options.settings["backend"]["privateKey"]),
              Nonces({options.limits.nonceLifetime, options.limits.nonces, options.limits.noncesPerAddress},
                     options.clock)),
      analytics(options.folder / "analytics.jsonl", TextOr(options.settings["analytics"]["identityPoolId"]),
                TextOr(options.settings["analytics"]["streamRegion"], "eu-west-1")),
      http(
          {options.limits.bodyBytes, options.limits.requestReading},
          [this](const auto& sent, std::string body, auto& response) {
            Serve(sent, std::move(body), response);
          },
          [this](const auto& sent, int status) {
            const std::lock_guard lock(mutex);
            Count(sent);
            Report(sent, status);
          }) {
  // A client that has given up must not take the server with it.
  std::signal(SIGPIPE, SIG_IGN);
  http.set_tcp_nodelay(true);
  // The library's default would let a second server share the port unnoticed.
  http.set_socket_options([](int socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  });

  port = options.port == 0 ? http.bind_to_any_port(loopback) : options.port;
  if (port < 0 || (options.port != 0 && !http.bind_to_port(loopback, port)))
    throw std::runtime_error(fmt::format("cannot listen on {}:{}", loopback, options.port));
  thread = std::thread([this] { http.listen_after_bind(); });
  // Stopping a server that has not begun to run does nothing, and a burst of connections to one that is still
  // starting would overflow the short queue that they wait in.
  while (!http.IsServing()) std::this_thread::yield();
}

DevServer::Listener::~Listener() {
  http.stop();
  {
    const std::lock_guard lock(mutex);
    fault = Fault::None;
  }
  faultChanged.notify_all();
  thread.join();
}

void DevServer::Listener::Serve(const httplib::Request& sent, std::string body, httplib::Response& response) {
  std::unique_lock lock(mutex);
  Count(sent);
  const Fault applies =
      sent.path.find(faultyPath) == std::string::npos || keepsOnlyHeld ? Fault::None : fault;
  const auto isLifted = [&] { return fault != applies; };
  if (applies == Fault::Delay) faultChanged.wait_for(lock, lateness, isLifted);
  if (applies == Fault::Silence) faultChanged.wait(lock, isLifted);

  Answer answer;
  try {
    answer = Route(Translate(sent, std::move(body)), applies);
  } catch (const FileError& error) {
    answer = {500, error.what()};
  } catch (const std::exception& error) {
    answer = {400, error.what()};
  }
  Report(sent, answer.status);

  response.status = answer.status;
  if ((applies == Fault::Stall || applies == Fault::CutOff) && !answer.body.empty()) {
    SendInHalves(std::move(answer.body), applies, response);
  } else {
    response.set_content(answer.body, binaryType);
  }
}

void DevServer::Listener::Count(const httplib::Request& sent) {
  const auto counted = requestsByPath.find(sent.path);
  if (counted != requestsByPath.end()) {
    ++counted->second;
  } else if (requestsByPath.size() < options.limits.countedPaths) {
    requestsByPath.emplace(sent.path, 1);
  } else {
    ++requestsOfOtherPaths;
  }
}

void DevServer::Listener::Report(const httplib::Request& sent, int status) {
  // The path is the client's, and may hold what would work the terminal.
  if (options.report) options.report(fmt::format("{} {} {}", sent.method, log::Escaped(sent.path), status));
}

Answer DevServer::Listener::Route(const Request& request, Fault applies) {
  if (applies == Fault::Status500) return {500, "The server has failed"};
  if (applies == Fault::Moved) return {302};
  if (applies == Fault::Garbage) return {.body = std::string(64, '\xff')};
  if (fixedAnswers.contains(request.path)) return {.body = fixedAnswers.at(request.path)};
  if (request.path.starts_with(bundlePath)) return BundleFile(request.path.substr(bundlePath.size()));
  if (request.path == "/") return analytics.Handle(request, applies == Fault::Overloaded);
  return backend.Handle(request);
}

Answer DevServer::Listener::BundleFile(const std::string& name) const {
  FileSystem disk;
  const std::filesystem::path file = options.folder / bundlePath.substr(1) / name;
  if (!IsBareFileName(name) || !disk.Exists(file)) return {404, "There is no such file"};
  return {.body = disk.Read(file)};
}

void DevServer::Listener::SendInHalves(std::string body, Fault applies, httplib::Response& response) {
  const std::size_t length = body.size();
  response.set_content_provider(
      length, binaryType,
      [this, applies, body = std::move(body)](std::size_t, std::size_t, httplib::DataSink& sink) {
        const std::size_t half = body.size() / 2;
        if (!sink.write(body.data(), half) || applies == Fault::CutOff) return false;
        {
          std::unique_lock lock(mutex);
          faultChanged.wait(lock, [&] { return fault != applies; });
        }
        return sink.write(body.data() + half, body.size() - half);
      });
}

DevServer::DevServer(Options options) : listener(std::make_unique<Listener>(std::move(options))) {}
DevServer::~DevServer() = default;

int DevServer::port() const { return listener->port; }
std::string DevServer::url() const { return fmt::format("http://{}:{}/", loopback, port()); }

void DevServer::SetFault(Fault fault, std::string pathPart) {
  const std::lock_guard lock(listener->mutex);
  listener->fault = fault;
  listener->faultyPath = std::move(pathPart);
  listener->keepsOnlyHeld = false;
  listener->faultChanged.notify_all();
}

void DevServer::KeepOnlyHeld() {
  const std::lock_guard lock(listener->mutex);
  listener->keepsOnlyHeld = true;
}

void DevServer::SetAnswer(const std::string& path, std::string body) {
  const std::lock_guard lock(listener->mutex);
  listener->fixedAnswers[path] = std::move(body);
}

int DevServer::RequestCount(const std::string& pathPart) const {
  const std::lock_guard lock(listener->mutex);
  int count = pathPart.empty() ? listener->requestsOfOtherPaths : 0;
  for (const auto& [path, requests] : listener->requestsByPath) {
    if (path.find(pathPart) != path.npos) count += requests;
  }
  return count;
}

}  // namespace rivetta::devserver
