// The vertex stage of a pass that covers its whole target.
VARYING vec2 vUv;

#ifdef VERTEX
void main() {
  vUv = aUv0;
  gl_Position = vec4(aPosition, 1.0);
}
#endif
