#include "engine/platform/QuietStandardError.h"

#include <fcntl.h>
#include <unistd.h>

namespace rivetta {

QuietStandardError::QuietStandardError() : saved(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
  const int nowhere = saved < 0 ? -1 : open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (nowhere < 0) return;
  dup2(nowhere, STDERR_FILENO);
  close(nowhere);
}

QuietStandardError::~QuietStandardError() {
  if (saved < 0) return;
  dup2(saved, STDERR_FILENO);
  close(saved);
}

}  // namespace rivetta
