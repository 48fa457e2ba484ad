/*
 * Demangles a type's name, cuts the project's namespace and anonymous ones out of it, and turns
 * each `::` that is left into a point.
 */
#include "app/singletons/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace rivetta {
namespace {

// `with` must not contain `what`: the search resumes at the replacement itself and would never
// end.
void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
  for (size_t at = text.find(what); at != text.npos; at = text.find(what, at))
    text.replace(at, what.size(), with);
}

}  // namespace

std::string FullTypeName(const std::type_info& type) {
  const std::unique_ptr<char, void (*)(void*)> demangled{
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free};
  std::string name = demangled ? demangled.get() : type.name();
  // Both cuts come before the points, since they look for text that still ends in `::`.
  ReplaceAll(name, "rivetta::", "");
  ReplaceAll(name, "(anonymous namespace)::", "");
  ReplaceAll(name, "::", ".");
  return name;
}

}  // namespace rivetta
