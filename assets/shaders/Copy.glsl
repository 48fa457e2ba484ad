// Copies "_MainTex" in a blit.
VARYING vec2 vUv;

#ifdef VERTEX
void main() {
  vUv = aUv0;
  gl_Position = vec4(aPosition, 1.0);
}
#else
uniform sampler2D _MainTex;

void main() { fragColor = texture(_MainTex, vUv); }
#endif
