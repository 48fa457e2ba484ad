// Lights, ambient light, reflections and fog. The engine defines LIGHT_COUNT and FOG_MODE, so that a scene
// pays only for what it uses. All colours are as displayed; nothing is converted to linear light.
uniform vec3 uCameraPosition;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uFogColor;
uniform vec3 uFog;  // start, 1 / (end - start), density
#if LIGHT_COUNT > 0
uniform vec4 uLightVector[LIGHT_COUNT];  // towards the light and 0, or its position and 1 / range^2
uniform vec3 uLightColor[LIGHT_COUNT];
#endif

vec3 Ambient(vec3 normal) { return mix(uAmbientGround, uAmbientSky, normal.y * 0.5 + 0.5); }

// What a mirror shows: ground, a horizon and two skylights, all blurred by roughness.
vec3 Surroundings(vec3 direction, float roughness) {
  float blur = 0.03 + roughness;
  vec3 ground = uAmbientGround * (0.55 - 0.9 * min(direction.y, 0.0));
  vec3 sky = uAmbientSky * (1.15 - 0.6 * max(direction.y, 0.0));
  vec3 color = mix(ground, sky, smoothstep(-blur, blur, direction.y));
  float skylight = 1.0 - smoothstep(0.14 - blur * 0.5, 0.14 + blur, abs(direction.y - 0.7));
  skylight *= smoothstep(0.15 - blur, 0.15 + blur, abs(direction.x));
  return color + uAmbientSky * skylight * (1.0 - roughness) * 0.6;
}

vec3 Shade(vec3 albedo, vec3 position, vec3 normal, float metallic, float smoothness) {
  vec3 toEye = normalize(uCameraPosition - position);
  vec3 mirrored = reflect(-toEye, normal);
  float sharpness = 2.0 + 400.0 * smoothness * smoothness * smoothness;

  vec3 diffuse = Ambient(normal);
  vec3 highlights = vec3(0.0);
#if LIGHT_COUNT > 0
  for (int i = 0; i < LIGHT_COUNT; ++i) {
    vec3 toLight = uLightVector[i].xyz - (uLightVector[i].w > 0.0 ? position : vec3(0.0));
    float distanceSquared = dot(toLight, toLight);
    float reach = max(1.0 - distanceSquared * uLightVector[i].w, 0.0);
    toLight *= inversesqrt(distanceSquared);
    vec3 light = uLightColor[i] * reach * reach * max(dot(normal, toLight), 0.0);
    // A rational stand-in for pow(alignment, sharpness), which is slow in software.
    float alignment = max(dot(mirrored, toLight), 0.0);
    float highlight = alignment / (sharpness - sharpness * alignment + alignment);
    diffuse += light;
    highlights += light * highlight * highlight;
  }
#endif

  float grazing = 1.0 - max(dot(normal, toEye), 0.0);
  grazing *= grazing;
  float gloss = smoothness * smoothness;
  vec3 reflectance = mix(vec3(gloss * (0.06 + 0.6 * grazing * grazing)), albedo, metallic);
  return albedo * diffuse * (1.0 - metallic) * (1.0 - reflectance) +
         Surroundings(mirrored, 1.0 - smoothness) * reflectance + highlights * mix(vec3(gloss), albedo, metallic);
}

vec3 Fogged(vec3 color, vec3 position) {
  float depth = distance(position, uCameraPosition);
#if FOG_MODE == 1
  return mix(color, uFogColor, clamp((depth - uFog.x) * uFog.y, 0.0, 1.0));
#elif FOG_MODE == 2
  return mix(uFogColor, color, exp(-depth * uFog.z));
#elif FOG_MODE == 3
  return mix(uFogColor, color, exp(-depth * depth * uFog.z * uFog.z));
#else
  return color;
#endif
}
