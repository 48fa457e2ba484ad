// "_Color" where the mesh is.
#include "UvSpace"

#ifdef FRAGMENT
uniform vec4 _Color;

void main() { fragColor = _Color; }
#endif
