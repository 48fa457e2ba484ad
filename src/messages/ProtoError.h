// What the codec throws when a value cannot be written or bytes cannot be read. The message names the
// record, the field and the reason, on one line.
#pragma once

#include <stdexcept>
#include <string>

namespace rivetta {

class ProtoError : public std::runtime_error {
 public:
  enum class Reason {
    MalformedInput,
    EnumerationOutOfRange,
    UnregisteredType,
    InvalidCast,
    MissingObject,
  };

  ProtoError(Reason reason, const std::string& message) : std::runtime_error(message), reason_(reason) {}

  Reason reason() const { return reason_; }

  // The same failure, seen from the field or record that encloses it.
  ProtoError Within(const std::string& place) const { return {reason_, place + ": " + what()}; }

 private:
  Reason reason_;
};

}  // namespace rivetta
