// Gives each texel between the islands the paint of the island texels near it, the nearest above all, so that
// filtering at a border does not draw bare metal in.
#include "Blit"

#ifdef FRAGMENT
uniform sampler2D _MainTex, _IlsandMap;
uniform vec4 _TexelSize;

void main() {
  vec4 own = texture(_MainTex, vUv);
  vec4 sum = vec4(0.0);
  float total = 0.0;
  for (int y = -2; y <= 2; ++y) {
    for (int x = -2; x <= 2; ++x) {
      vec2 near = vUv + vec2(x, y) * _TexelSize.xy;
      float weight = step(0.5, texture(_IlsandMap, near).r) * exp2(-2.0 * float(x * x + y * y));
      sum += texture(_MainTex, near) * weight;
      total += weight;
    }
  }
  bool isInGap = texture(_IlsandMap, vUv).r < 0.5;
  fragColor = isInGap && total > 0.0 ? sum / total : own;
}
#endif
