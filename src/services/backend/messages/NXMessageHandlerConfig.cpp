/*
 * Creates the configuration on first use and keeps it for later calls.
 */
#include "services/backend/messages/NXMessageHandlerConfig.h"

#include <optional>

#include "app/config/NXDebug.h"
#include "app/singletons/PerRun.h"
#include "engine/assets/Resources.h"

namespace rivetta {
namespace {

PerRun<std::optional<NXMessageHandlerConfig>> handlerConfig;

}  // namespace

void NXMessageHandlerConfig::NXServerMessageHandlerBase::Execute(const Attachment&) {
  NXDebug::DebugLog("Default message");
}

const NXMessageHandlerConfig& NXMessageHandlerConfig::instance() {
  if (!*handlerConfig) {
    // The asset's contents are not used, just its presence. The object is created either way, so
    // later calls skip this check.
    if (!resources::Load<Json>("NXServerAssets/NXMessageHandlerConfig"))
      log::Error("No message config defined");
    handlerConfig->emplace();
  }
  return **handlerConfig;
}

}  // namespace rivetta
