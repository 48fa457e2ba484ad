// Copies "_Texture", tinted.
#include "Blit"

#ifdef FRAGMENT
uniform sampler2D _Texture;
uniform vec4 _Color;

void main() { fragColor = texture(_Texture, vUv) * _Color; }
#endif
