// The car shader, for surfaces without rust.
#include "CarSurface"
