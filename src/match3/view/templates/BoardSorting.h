// The order in which a level is drawn, from the board's floor up to what flies over the screen.
#pragma once

#include "engine/render/RenderGroup.h"

namespace rivetta::NXMatch3::sorting {

// Layer 0 is the screen's backdrop. The tuning files name these layers by number.
inline constexpr int boardLayer = 1;
inline constexpr int hudLayer = 2;
inline constexpr int flightLayer = 3;
inline constexpr int maskLayer = 4;

// Each entry is a layer and then an order within it. The layer counts first, so the hud at order 0
// still lies over points at order 600.
inline constexpr Sorting backdrop{0, 0};
inline constexpr Sorting boardShadow{boardLayer, 0};
inline constexpr Sorting floor{boardLayer, 10};
inline constexpr Sorting cellTile{boardLayer, 20};
inline constexpr Sorting hole{boardLayer, 30};
inline constexpr Sorting beltPlate{boardLayer, 40};
// Below lawn, slate and carpet, so that these cover what is buried until they are cleared.
inline constexpr Sorting buried{boardLayer, 50};
inline constexpr Sorting lawn{boardLayer, 60};
inline constexpr Sorting slate{boardLayer, 70};
inline constexpr Sorting carpet{boardLayer, 80};
inline constexpr Sorting layerBorder{boardLayer, 84};
inline constexpr Sorting frame{boardLayer, 87};
inline constexpr Sorting cellLight{boardLayer, 90};
inline constexpr Sorting hintOutline{boardLayer, 95};
// Chips put their shadows here and not at their own order, so a shadow falls beneath the
// neighbouring chips too.
inline constexpr Sorting shadow{boardLayer, 100};
inline constexpr Sorting piece{boardLayer, 110};
// Just above the pieces, for what rides on a chip and must not be hidden by it. The belt's front
// arrow uses it as well.
inline constexpr Sorting flower{boardLayer, 120};
inline constexpr Sorting ice{boardLayer, 130};
inline constexpr Sorting basket{boardLayer, 140};
inline constexpr Sorting chain{boardLayer, 150};
inline constexpr Sorting box{boardLayer, 160};
inline constexpr Sorting snow{boardLayer, 170};
inline constexpr Sorting bubble{boardLayer, 180};
inline constexpr Sorting count{boardLayer, 190};
inline constexpr Sorting wall{boardLayer, 200};
// Over every piece and blocker, so that a piece passes out of sight inside a pipe.
inline constexpr Sorting pipe{boardLayer, 210};
inline constexpr Sorting lifted{boardLayer, 300};  // pieces on their way off the board
inline constexpr Sorting bolt{boardLayer, 400};
inline constexpr Sorting effect{boardLayer, 410};
inline constexpr Sorting projectile{boardLayer, 500};
inline constexpr Sorting points{boardLayer, 600};

inline constexpr Sorting hud{hudLayer, 0};

inline constexpr Sorting flightTrail{flightLayer, 0};
inline constexpr Sorting flight{flightLayer, 10};
// In the flight layer despite its name: a burst on the goals panel has to cover the pieces that
// are still flying in at order 10.
inline constexpr Sorting hudEffect{flightLayer, 100};

// Lowest in its layer, so the cut-out is drawn before the mask and the border after both.
inline constexpr Sorting cutOut{maskLayer, 0};
inline constexpr Sorting mask{maskLayer, 10};
inline constexpr Sorting cutOutBorder{maskLayer, 20};

}  // namespace rivetta::NXMatch3::sorting
