// Draws a mesh unfolded: each vertex goes to its place in the UV set that "_Channel" selects.
VARYING vec2 vUv;
VARYING vec3 vWorld;

#ifdef VERTEX
uniform vec4 _Channel;

void main() {
  vUv = aUv0 * _Channel.x + aUv1 * _Channel.y;
  vWorld = (uModel * vec4(aPosition, 1.0)).xyz;
  gl_Position = vec4(vUv * 2.0 - 1.0, 0.0, 1.0);
}
#endif
