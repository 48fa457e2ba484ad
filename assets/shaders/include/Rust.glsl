// Rust and grime as a pattern in space: it needs no UVs, has no seams and stays sharp in close-ups.
vec4 Scatter(vec4 cells) {
  vec4 value = fract(cells * 0.1031);
  value *= value + 33.33;
  return fract(value * (value + value));
}

float Noise(vec3 position) {
  vec3 cell = floor(position);
  vec3 within = position - cell;
  within *= within * (3.0 - 2.0 * within);
  vec4 corners = dot(cell, vec3(1.0, 57.0, 113.0)) + vec4(0.0, 1.0, 57.0, 58.0);
  vec4 face = mix(Scatter(corners), Scatter(corners + 113.0), within.z);
  vec2 edge = mix(face.xy, face.zw, within.y);
  return mix(edge.x, edge.y, within.x);
}

// Weathers `color` by `amount`, 0..1. The alpha of the result says how much of the finish is left.
vec4 Weathered(vec3 color, vec3 position, float amount) {
  // Skewed, so that the noise's grid never lines up with a panel.
  vec3 skewed = mat3(0.80, 0.36, -0.48, -0.60, 0.48, -0.64, 0.0, 0.80, 0.60) * position;
  float patches = Noise(skewed * 4.3);
  float flakes = Noise(skewed * 15.0);
  float pits = Noise(skewed * 58.0);
  float depth = patches * 0.58 + flakes * 0.29 + pits * 0.13 + amount * 0.62 - 0.86;
  float age = min(amount * 8.0, 1.0);

  vec3 stained = mix(color * (0.94 + 0.12 * flakes), vec3(0.66, 0.47, 0.29), smoothstep(-0.2, 0.06, depth) * 0.6);
  stained += smoothstep(-0.03, -0.005, depth) * 0.07;  // the paint lifts at the edge of a patch
  vec3 rust = mix(vec3(0.72, 0.37, 0.15), vec3(0.35, 0.18, 0.11), smoothstep(-0.06, 0.26, depth + pits * 0.14 - 0.07));
  float bare = smoothstep(-0.006, 0.008, depth) * age;
  return vec4(mix(mix(color, stained, age), rust, bare), 1.0 - bare);
}
