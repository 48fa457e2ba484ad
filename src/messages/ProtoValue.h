// A record or an enumeration value whose type is known only at run time, as it passes through the
// codec's entries by key. It owns what it holds, and may hold nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace rivetta {

class ProtoValue {
 public:
  ProtoValue() = default;

  template <class T>
  static ProtoValue Of(T value) {
    return Adopt(new T(std::move(value)));
  }

  template <class T>
  static ProtoValue Default() {
    return Adopt(new T{});
  }

  explicit operator bool() const { return object != nullptr; }

  // Null unless the value is exactly a T.
  template <class T>
  const T* As() const {
    return Holds(typeid(T)) ? static_cast<const T*>(data()) : nullptr;
  }

  bool Holds(const std::type_info& wanted) const { return object && *type == wanted; }

  // Whether the value is an int32_t or a member of any enumeration of that size.
  bool holdsInt32() const { return object && isInt32; }

  void* data() { return object.get(); }
  const void* data() const { return object.get(); }

 private:
  using Owner = std::unique_ptr<void, void (*)(void*)>;

  ProtoValue(void* owned, Owner::deleter_type destroy, const std::type_info& ownedType, bool ownsInt32)
      : object(owned, destroy), type(&ownedType), isInt32(ownsInt32) {}

  template <class T>
  static ProtoValue Adopt(T* owned) {
    constexpr bool ownsInt32 =
        std::is_same_v<T, int32_t> || (std::is_enum_v<T> && sizeof(T) == sizeof(int32_t));
    return {owned, [](void* pointer) { delete static_cast<T*>(pointer); }, typeid(T), ownsInt32};
  }

  Owner object{nullptr, nullptr};
  const std::type_info* type = nullptr;
  bool isInt32 = false;
};

}  // namespace rivetta
