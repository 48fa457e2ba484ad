/*
 * Asks the configuration at every call, so the first one may load it.
 */
#include "app/config/NXDebug.h"

#include "app/config/ConfigBase.h"
#include "engine/core/Log.h"

namespace rivetta {

void NXDebug::Log(std::string_view text) {
  // The text goes in as an argument, not as the format, so braces in it are harmless.
  if (ConfigBase::instance().debug()) log::Info("{}", text);
}

}  // namespace rivetta
