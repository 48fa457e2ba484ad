// Takes the log over for a test. An error line that was not announced fails the test, and so does one that
// was announced and never came.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace rivetta {

class LogWatch {
 public:
  LogWatch();
  ~LogWatch();

  // Allows any number of error lines that contain `part`.
  void ExpectError(std::string part) { expectedErrors.push_back({std::move(part)}); }
  // Of the lines of any level that contain `part`.
  int Count(std::string_view part) const;

  std::vector<std::string> lines;
  // Those of warning level, which the game shows without being asked to.
  std::vector<std::string> warnings;

 private:
  struct ExpectedError {
    std::string part;
    bool wasSeen = false;
  };

  void OnLine(log::Level level, std::string_view line);

  std::vector<ExpectedError> expectedErrors;
  log::Redirection redirection;
};

}  // namespace rivetta
