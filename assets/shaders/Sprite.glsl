// Everything flat. Each feature is compiled in only for the batches that use it.
VARYING vec2 vUv;
VARYING vec4 vColor;
flat VARYING float vMipBias;
#ifdef ADJUSTS_COLOR
flat VARYING vec3 vAdjustment;  // saturation times the hue's cosine and sine, then brightness
#endif

#ifdef VERTEX
void main() {
  vUv = aUv0;
  vColor = aColor;
  // One mip level is sampled rather than two; leaning to the finer one keeps it from looking enlarged.
  vMipBias = aEffect.w - 0.35;
#ifdef ADJUSTS_COLOR
  vAdjustment = aEffect.xyz;
#endif
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
#else
uniform sampler2D _MainTex;

void main() {
#ifdef TEXTURED
  vec4 texel = texture(_MainTex, vUv, vMipBias);
#else
  vec4 texel = vec4(1.0);
#endif

#ifdef ADJUSTS_COLOR
  float grey = (texel.r + texel.g + texel.b) / 3.0;
  vec3 chroma = texel.rgb - grey;
  vec3 turned = chroma * vAdjustment.x + cross(vec3(0.57735), chroma) * vAdjustment.y;
  // Some white is added, or a pure colour could not get any brighter.
  float glow = max(vAdjustment.z - 1.0, 0.0) * 0.2 * texel.a;
  texel.rgb = clamp((grey + turned) * vAdjustment.z + glow, 0.0, texel.a);
#endif

#ifdef CUTS_OUT
  if (texel.a < 0.5) discard;
#endif
  fragColor = texel * vColor;
}
#endif
