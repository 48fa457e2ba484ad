// Stand-ins for the plugins of a phone, under which the classes that wrap them run unchanged. Each is
// registered only when the settings file has its section.
#pragma once

namespace rivetta {

class Platform;

void RegisterSimulatedPlugins(Platform& platform);

}  // namespace rivetta
