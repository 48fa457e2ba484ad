// Cuts a shape out of a distance field, with an edge one screen pixel wide at any scale.
VARYING vec2 vUv;
VARYING vec4 vColor;
flat VARYING vec2 vEdge;  // threshold, softness

#ifdef VERTEX
void main() {
  vUv = aUv0;
  vColor = aColor;
  vEdge = aEffect.xy;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
#else
uniform sampler2D _MainTex;

// How much the field changes across the whole page: FontLibrary's pageSize / (2 * spread).
const float fieldPerUv = 1024.0 / 24.0;

void main() {
  float field = texture(_MainTex, vUv).a;
  float fieldPerPixel = 0.7071 * length(vec4(dFdx(vUv), dFdy(vUv))) * fieldPerUv;
  // Never so wide that the empty rim of a glyph's cell would show.
  float width = min(fieldPerPixel + vEdge.y, 2.0 * vEdge.x);
  fragColor = vColor * clamp((field - vEdge.x) / width + 0.5, 0.0, 1.0);
}
#endif
