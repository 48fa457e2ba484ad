// Copies "_MainTex" in a blit.
#include "Blit"

#ifdef FRAGMENT
uniform sampler2D _MainTex;

void main() { fragColor = texture(_MainTex, vUv); }
#endif
