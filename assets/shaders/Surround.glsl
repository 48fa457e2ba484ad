// Fills a bar beside the picture from a shrunk copy of it. "_MainTex_ST" places the bar on the copy, "_Color"
// dims it, and "_Edge" finds the picture: a bar-local position p lies dot(p, xy) + z of the bar's depth away
// from it, and the depth is w pixels. The picture casts a short shadow there. "_BarColor" covers all that by
// its alpha.
VARYING vec2 vUv;
VARYING vec2 vLocal;

#ifdef VERTEX
uniform vec4 _MainTex_ST;

void main() {
  vUv = aUv0 * _MainTex_ST.xy + _MainTex_ST.zw;
  vLocal = aUv0;
  gl_Position = vec4(aPosition, 1.0);
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform vec4 _Edge;
uniform vec4 _BarColor;

void main() {
  const float shadowWidth = 18.0;
  float fromPicture = (dot(vLocal, _Edge.xy) + _Edge.z) * _Edge.w;
  float light = mix(0.55, 1.0, smoothstep(0.0, shadowWidth, fromPicture));
  vec3 glow = texture(_MainTex, vUv).rgb * _Color.rgb * light;
  fragColor = vec4(mix(glow, _BarColor.rgb, _BarColor.a), 1.0);
}
#endif
