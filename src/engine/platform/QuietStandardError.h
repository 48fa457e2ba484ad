// Discards standard error for as long as it lives. The system's sound and display libraries complain there,
// at length, of every backend that they try and do not find.
#pragma once

namespace rivetta {

class QuietStandardError {
 public:
  QuietStandardError();
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;
  ~QuietStandardError();

 private:
  int saved;
};

}  // namespace rivetta
