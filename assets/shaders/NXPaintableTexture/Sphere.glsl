// One brush stroke over the paint in "_Texture". The soft rim is narrow because the faintest paint already
// counts as done.
#include "UvSpace"

#ifdef FRAGMENT
uniform sampler2D _Texture;
uniform vec4 _Position, _Color;
uniform float _BrushSize, _BrushHardness;

void main() {
  float rim = max(0.2 * _BrushSize * (1.0 - _BrushHardness), 1e-5);
  float strength = clamp((_BrushSize - distance(vWorld, _Position.xyz)) / rim, 0.0, 1.0);
  fragColor = mix(texture(_Texture, vUv), _Color, strength);
}
#endif
