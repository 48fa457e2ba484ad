// Put before every shader. A shader is one file, compiled twice: with VERTEX defined, then with FRAGMENT.
precision highp float;
precision highp int;

#ifdef VERTEX
#define VARYING out
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv0;
layout(location = 2) in vec4 aColor;   // premultiplied
layout(location = 3) in vec4 aEffect;  // sprites and text only
layout(location = 4) in vec3 aNormal;  // meshes only
layout(location = 5) in vec2 aUv1;     // meshes only

uniform mat4 uModel;  // the identity for sprites, which arrive in world space
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;  // the identity outside a camera
#else
#define VARYING in
out vec4 fragColor;  // premultiplied
#endif
