// A request and its answer as the server's services see them, free of the HTTP library.
#pragma once

#include <map>
#include <string>

namespace rivetta::devserver {

// A name that is not there reads as the empty text.
struct TextMap : std::map<std::string, std::string> {
  std::string Get(const std::string& name) const { return contains(name) ? at(name) : ""; }
};

struct Request {
  std::string method;
  std::string path;
  // The path and the query, as they were sent.
  std::string target;
  TextMap parameters{};
  TextMap headers{};  // by names in lower case
  std::string body{};
  std::string address{};  // the client's
};

struct Answer {
  int status = 200;
  std::string body{};
};

}  // namespace rivetta::devserver
