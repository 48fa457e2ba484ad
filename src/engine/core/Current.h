// The base of a service of which there is one at a time, which the application owns and anyone can reach.
#pragma once

#include <stdexcept>

namespace rivetta {

template <class T>
class Current {
 public:
  Current(const Current&) = delete;
  Current& operator=(const Current&) = delete;

  // Throws `std::logic_error` when there is none.
  static T& current() {
    if (!existing) throw std::logic_error("no application is running");
    return static_cast<T&>(*existing);
  }
  static bool exists() { return existing != nullptr; }

 protected:
  Current() {
    if (existing) throw std::logic_error("only one application can run at a time");
    existing = this;
  }
  ~Current() { existing = nullptr; }

 private:
  static inline Current* existing = nullptr;
};

}  // namespace rivetta
