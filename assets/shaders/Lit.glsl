// A lit surface, from matt to chrome. "_IgnoreFog" 1 keeps it out of the scene's fog.
VARYING vec3 vPosition;
VARYING vec3 vNormal;
VARYING vec2 vUv;
VARYING vec4 vColor;

#ifdef VERTEX
uniform vec4 _Color;
uniform vec4 _MainTex_ST;

void main() {
  vPosition = (uModel * vec4(aPosition, 1.0)).xyz;
  vNormal = uNormalMatrix * aNormal;
  vUv = aUv0 * _MainTex_ST.xy + _MainTex_ST.zw;
  vColor = aColor * vec4(_Color.rgb * _Color.a, _Color.a);
  gl_Position = uViewProjection * vec4(vPosition, 1.0);
}
#else
#include "Lighting"
uniform sampler2D _MainTex;
uniform float _Metallic;
uniform float _Smoothness;
uniform vec4 _EmissionColor;
uniform float _IgnoreFog;

void main() {
  vec4 surface = vColor;
#ifdef TEXTURED
  surface *= texture(_MainTex, vUv);
#endif
  vec3 normal = normalize(gl_FrontFacing ? vNormal : -vNormal);
  vec3 albedo = surface.rgb / max(surface.a, 0.001);
  vec3 color = min(Shade(albedo, vPosition, normal, _Metallic, _Smoothness) + _EmissionColor.rgb, 1.0);
  color = mix(Fogged(color, vPosition), color, _IgnoreFog);
  fragColor = vec4(color * surface.a, surface.a);
}
#endif
