/*
 * Runs each network request on a libcurl multi handle of its own, so that a poll moves whatever
 * bytes are ready and returns. The Transfer object is also the state: a request is done once it is
 * gone, whether through success, failure or an abort. Code that may have ended the request
 * therefore returns without touching the transfer again. Files take the same path through Poll,
 * but are read whole in one call.
 */
#include "engine/net/WebRequest.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

namespace rivetta {
namespace {

constexpr std::string_view fileScheme = "file://";
constexpr long receiveBufferBytes = 512 << 10;
constexpr long mostRedirections = 5;

// Counts living Transfer objects, so a finished request drops out even while its owner keeps it.
// It is a plain int, so requests have to start and end on one thread.
int transfersUnderWay = 0;

// The query may hold a nonce or a signature, and its values are outside input.
std::string_view WithoutQuery(std::string_view url) { return url.substr(0, url.find('?')); }

bool IsLoopback(std::string_view url) {
  return url.starts_with("http://127.0.0.1:") || url.starts_with("http://localhost:");
}

double ClockSeconds() { return Platform::current().clock().secondsSinceStart(); }

}  // namespace

struct WebRequest::Transfer {
  Transfer() { ++transfersUnderWay; }
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  // The easy handle leaves the multi handle before either is cleaned up, and the header list goes
  // after the easy handle, because libcurl uses the list without copying it. For a file all three
  // are null.
  ~Transfer() {
    if (multi) curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    curl_multi_cleanup(multi);
    curl_slist_free_all(headers);
    --transfersUnderWay;
  }

  curl_off_t Count(CURLINFO what) const {
    curl_off_t count = 0;
    curl_easy_getinfo(easy, what, &count);
    return count;
  }

  CURLM* multi = nullptr;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  curl_off_t bytesMoved = 0;
  double lastActivity = 0;
  std::string* body = nullptr;
  std::size_t largestAnswer = 0;
  bool isTooLong = false;

  // Taking fewer bytes than were offered ends the transfer.
  static std::size_t Append(char* bytes, std::size_t, std::size_t count, void* target) {
    auto& transfer = *static_cast<Transfer*>(target);
    // The body never outgrows the limit, so the subtraction cannot wrap. With a limit of 100 and
    // 90 bytes held, 10 more are taken and 11 are refused.
    if (count > transfer.largestAnswer - transfer.body->size()) {
      // Lets Receive tell this refusal from other write errors, since libcurl reports both with
      // the same code.
      transfer.isTooLong = true;
      return 0;
    }
    transfer.body->append(bytes, count);
    return count;
  }
};

// The transfer exists before the address is looked at, because Fail ignores a request that is
// already done. A file address gets no handle here and waits for the first Poll.
WebRequest::WebRequest(WebQuery query) : query(std::move(query)), transfer(std::make_unique<Transfer>()) {
  if (IsNetworkAddress(url())) {
    Connect();
  } else if (!url().starts_with(fileScheme)) {
    Fail("not an http, https or file address");
  }
}

// Defined here because the header only declares Transfer, and unique_ptr needs the whole type to
// delete it.
WebRequest::~WebRequest() = default;

bool WebRequest::IsNetworkAddress(std::string_view url) {
  return url.starts_with("http://") || url.starts_with("https://");
}

int WebRequest::activeCount() { return transfersUnderWay; }

bool WebRequest::Poll() {
  // Only a file request can get here without an easy handle: when Connect lacks one, it fails and
  // the request is done.
  if (!isDone()) transfer->easy ? Receive() : ReadFile();
  return isDone();
}

void WebRequest::ReadFile() {
  try {
    body_ = Platform::current().fileSystem().Read(url().substr(fileScheme.size()));
    progress_ = 1;
    transfer.reset();
  } catch (const FileError& error) {
    Fail(error.what());
  }
}

void WebRequest::Connect() {
  CURL* easy = transfer->easy = curl_easy_init();
  transfer->multi = curl_multi_init();
  if (!easy || !transfer->multi) return Fail("the network library did not start");

  curl_easy_setopt(easy, CURLOPT_URL, url().c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  // A request that began with https may not be redirected to plain http.
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, url().starts_with("https") ? "https" : "http,https");
  // A POST is not redirected, so a 3xx answer to one ends as an error in Receive.
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, query.body ? 0L : 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, mostRedirections);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  // Otherwise an abort waits for a name look-up that is still running.
  curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
  // The system's authorities come both as a folder, which is read on demand, and as one file, which would be
  // parsed whole for every connection and take several frames.
  if (curl_version_info(CURLVERSION_NOW)->capath) curl_easy_setopt(easy, CURLOPT_CAINFO, nullptr);
  curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, receiveBufferBytes);
  // A length that the server announces is checked before the body comes.
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(query.largestAnswer));
  // libcurl and the transfer keep plain pointers into this request. They hold because a WebRequest
  // can be neither copied nor moved.
  transfer->body = &body_;
  transfer->largestAnswer = query.largestAnswer;
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Transfer::Append);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
  if (IsLoopback(url())) curl_easy_setopt(easy, CURLOPT_PROXY, "");
  if (query.body) {
    // With an explicit size the body may contain zero bytes. libcurl does not copy it, so
    // query.body must stay unchanged until the transfer ends.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(query.body->size()));
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, query.body->data());
  }
  // A header without a value removes libcurl's own "Expect", which could hold back a larger body
  // until the server agrees to take it.
  transfer->headers = curl_slist_append(nullptr, "Expect:");
  for (const auto& [name, value] : query.headers) {
    transfer->headers = curl_slist_append(transfer->headers, fmt::format("{}: {}", name, value).c_str());
  }
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);

  // Patience counts from here, so connecting uses it up too.
  transfer->lastActivity = ClockSeconds();
  curl_multi_add_handle(transfer->multi, easy);
}

void WebRequest::Receive() {
  int count = 0;
  if (const CURLMcode code = curl_multi_perform(transfer->multi, &count))
    return Fail(curl_multi_strerror(code));

  if (const CURLMsg* ending = curl_multi_info_read(transfer->multi, &count)) {
    const CURLcode result = ending->data.result;
    // An announced length over the limit gives the first code. Without an announcement, Append
    // finds out while counting and causes the second.
    if (result == CURLE_FILESIZE_EXCEEDED || (result == CURLE_WRITE_ERROR && transfer->isTooLong))
      return Refuse();
    if (result != CURLE_OK) return Fail(curl_easy_strerror(result));
    long code = 0;
    curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &code);
    status_ = static_cast<int>(code);
    // A redirection that gets here was not followed, and its empty body would decode as any record.
    if (status_ >= 300) return Fail(fmt::format("HTTP {}", status_));
    progress_ = 1;
    return transfer.reset();
  }

  const curl_off_t length = transfer->Count(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
  // The length is -1 while unknown, and progress then stays where it was.
  if (length > 0) progress_ = std::min(1.0f, static_cast<float>(body_.size()) / static_cast<float>(length));

  const curl_off_t moved =
      transfer->Count(CURLINFO_SIZE_DOWNLOAD_T) + transfer->Count(CURLINFO_SIZE_UPLOAD_T);
  // Bytes in either direction renew the patience, so a slow upload does not time out. With 30
  // seconds, a last byte at 100 allows silence until 130.
  if (std::exchange(transfer->bytesMoved, moved) != moved) transfer->lastActivity = ClockSeconds();
  if (ClockSeconds() - transfer->lastActivity > query.patienceSeconds) Fail("no answer");
}

void WebRequest::Refuse() {
  log::Warning("Refused an answer from {}: it is longer than {} bytes", WithoutQuery(url()),
               query.largestAnswer);
  Fail(fmt::format("The answer is longer than {} bytes", query.largestAnswer));
}

void WebRequest::Fail(std::string reason) {
  // The first outcome stands: an Abort after the end changes neither a success nor an earlier
  // error.
  if (isDone()) return;
  error_ = std::move(reason);
  transfer.reset();
}

}  // namespace rivetta
