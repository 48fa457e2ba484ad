// Scenery whose light is already in its vertex colours: the cheapest thing a software rasteriser can fill.
VARYING vec4 vColor;

#ifdef VERTEX
#include "Lighting"
uniform vec4 _Color;
// A wall's outward direction and a distance. It is left out while the camera is further out than that, so the
// camera can circle beyond the room.
uniform vec4 _Cutaway;

void main() {
  vec4 position = uModel * vec4(aPosition, 1.0);
  vec4 color = aColor * vec4(_Color.rgb * _Color.a, _Color.a);
  vColor = vec4(Fogged(color.rgb / max(color.a, 0.001), position.xyz) * color.a, color.a);
  bool isCutAway = dot(uCameraPosition, _Cutaway.xyz) > _Cutaway.w;
  gl_Position = isCutAway ? vec4(2.0, 2.0, 2.0, 1.0) : uViewProjection * position;
}
#else
void main() { fragColor = vColor; }
#endif
