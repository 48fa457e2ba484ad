// Green where the mesh is, and red where it has been painted.
#include "UvSpace"

#ifdef FRAGMENT
uniform sampler2D _Texture;

void main() { fragColor = vec4(texture(_Texture, vUv).r, 1.0, 0.0, 1.0); }
#endif
