// The car shader with its rust, which clean surfaces need not pay for.
#define WEATHERED
#include "CarSurface"
