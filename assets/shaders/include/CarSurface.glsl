// Everything on a car: paint, chrome, rubber, glass and rust, lit by the workshop that the cars stand in.
//
// The new look is "_Color" x "_AlbedoTexture" with "_Metallic", "_Smoothness" and "_Rust"; the old one is
// "_OldColor" with "_OldMetallic", "_OldSmoothness" and "_OldRust". The red of "_LayerLerp", read through the
// second UV set and weighted by "_LayerLerpSlider", goes from old to new. Only "WeatheredCar" draws rust.
// A vertex colour holds baked occlusion in red and, in green, how readily that spot rusts.
VARYING vec3 vToEye;
VARYING vec3 vNormal;
VARYING vec3 vLight;  // key light, occlusion, proneness to rust
VARYING vec3 vLocal;
VARYING vec4 vUvs;

const vec3 keyDirection = vec3(0.48, 0.78, 0.40);

#ifdef VERTEX
uniform vec3 uCameraPosition;

void main() {
  vec4 position = uModel * vec4(aPosition, 1.0);
  vToEye = uCameraPosition - position.xyz;
  vNormal = normalize(uNormalMatrix * aNormal);
  float key = max(dot(vNormal, keyDirection) * 0.8 + 0.2, 0.0);
  float fill = max(dot(vNormal, vec3(-0.70, 0.35, -0.62)), 0.0);
  vLight = vec3(key + fill * 0.55, aColor.rg);
  vLocal = aPosition;
  vUvs = vec4(aUv0, aUv1);
  gl_Position = uViewProjection * position;
}
#else
#include "Lighting"
#include "Rust"
uniform vec4 _Color;
uniform vec4 _OldColor;
uniform vec4 _EmissionColor;
uniform float _Metallic, _Smoothness, _Rust;
uniform float _OldMetallic, _OldSmoothness, _OldRust;
uniform float _LayerLerpSlider;
uniform sampler2D _AlbedoTexture, _AO, _LayerLerp;

float Band(float value, float halfWidth, float sharpness) {
  return clamp((halfWidth - abs(value)) * sharpness + 0.5, 0.0, 1.0);
}

// The room in a mirror, without its lamps: a warm floor, a dark skirting, bright walls and a dim roof.
vec3 Room(float height, float sharpness) {
  vec3 below = mix(vec3(0.13, 0.16, 0.19), vec3(0.74, 0.64, 0.54), min(-height * 1.7, 1.0));
  vec3 above = mix(vec3(1.0, 0.98, 0.93), vec3(0.50, 0.64, 0.78), min(height * 1.25, 1.0));
  return mix(below, above, clamp(height * sharpness + 0.5, 0.0, 1.0));
}

// Two long skylights, and a tall window in each wall.
float Daylight(vec3 direction, float sharpness) {
  vec2 roof = direction.xz / max(direction.y, 0.02);
  float skylights = Band(abs(roof.x) - 0.85, 0.33, sharpness * 0.3) * Band(roof.y, 2.4, 1.0);
  float windows = Band(direction.y - 0.24, 0.13, sharpness) * Band(direction.x * direction.z, 0.3, sharpness * 0.4);
  return skylights * (0.7 + 0.5 * abs(roof.x)) + windows * direction.y * 2.4;
}

void main() {
  vec3 albedo = _Color.rgb;
  vec3 finish = vec3(_Metallic, _Smoothness, _Rust);
  float occlusion = vLight.y;
#ifdef HAS_AlbedoTexture
  albedo *= texture(_AlbedoTexture, vUvs.xy).rgb;
#endif
#ifdef HAS_AO
  occlusion *= texture(_AO, vUvs.xy).r;
#endif
#ifdef HAS_LayerLerp
  float old = (1.0 - smoothstep(0.02, 0.6, texture(_LayerLerp, vUvs.zw).r)) * _LayerLerpSlider;
  albedo = mix(albedo, _OldColor.rgb, old);
  finish = mix(finish, vec3(_OldMetallic, _OldSmoothness, _OldRust), old);
#endif
#ifdef WEATHERED
  vec4 weathered = Weathered(albedo, vLocal, finish.z * (0.55 + 0.75 * vLight.z));
  albedo = weathered.rgb;
  finish.xy *= weathered.a;
#endif

  vec3 toEye = normalize(vToEye);
  vec3 normal = normalize(gl_FrontFacing ? vNormal : -vNormal);
  float facing = dot(normal, toEye);
  vec3 mirrored = 2.0 * facing * normal - toEye;
  float gloss = finish.y * finish.y;
  // A thin moulding mirrors the whole room within a pixel or two, and would sparkle if it stayed sharp.
  float bend = length(fwidth(normal));
  float sharpness = 1.0 / (1.0 / (1.0 + 34.0 * gloss * gloss * gloss) + bend * 0.7);
  float blur = min(bend * 0.8, 0.6);
  vec3 room = mix(Room(mirrored.y, sharpness), vec3(0.70, 0.74, 0.79), blur);
  float daylight = Daylight(mirrored, sharpness) * gloss * (1.0 - blur);
  float glint = 1.0 / (1.0 + (1.0 - dot(mirrored, keyDirection)) * sharpness * 5.0);

  vec3 ambient = mix(vec3(0.64, 0.60, 0.58), vec3(0.74, 0.76, 0.80), normal.y * 0.5 + 0.5);
  vec3 diffuse = ambient + vec3(0.33, 0.30, 0.24) * vLight.x;
  // A clear coat deepens the colour where it mirrors something dark.
  vec3 body = albedo * mix(diffuse * (1.0 + gloss * 0.3 * (room.g - 0.75)), room + daylight * 0.4, finish.x);
  float grazing = 1.0 - clamp(facing, 0.0, 1.0);
  float fresnel = gloss * (0.05 + 0.5 * grazing * grazing * grazing);
  float shine = (daylight * (0.17 + fresnel * 0.6) + glint * glint * gloss * 0.9) * occlusion;
  vec3 color = (body * (1.0 - fresnel) * _Color.a + room * fresnel + shine) * occlusion + _EmissionColor.rgb;

  float alpha = min(_Color.a + fresnel + shine, 1.0);
  fragColor = vec4(Fogged(min(color / alpha, 1.0), uCameraPosition - vToEye) * alpha, alpha);
}
#endif
