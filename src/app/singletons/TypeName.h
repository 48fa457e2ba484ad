// The name by which a singleton's asset or scene object is known.
#pragma once

#include <string>
#include <typeinfo>

namespace rivetta {

// Inner namespaces and the class, joined by points: "NXMatch3.LevelDB", "CarsDB".
std::string FullTypeName(const std::type_info& type);

}  // namespace rivetta
