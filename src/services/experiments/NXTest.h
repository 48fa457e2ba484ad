// The switches that experiments can set in this game.
#pragma once

#include <string>

#include "services/experiments/NXAB.h"

namespace rivetta::NXTest {

// Lets `useRuby`, rather than the configuration, choose the currency of stars.
inline bool overrideUseRuby() { return NXAB::GetBool("override_use_ruby", false); }
inline bool useRuby() { return NXAB::GetBool("use_ruby", false); }

// Resources to load in place of the usual stage list and match-3 settings; empty when there are none.
inline std::string stagesDBName() { return NXAB::GetString("StagesDBName"); }
inline std::string settingsDBName() { return NXAB::GetString("SettingsDBName"); }

inline int match3ParticlesVariant() { return NXAB::GetInt("Match3ParticlesVariant", 0); }
inline bool showAdaptiveShowMatch() { return NXAB::GetBool("adaptiveShowMatch", false); }

}  // namespace rivetta::NXTest
