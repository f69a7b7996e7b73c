#version 300 es
// One instance is one Quad (engine/render/DrawList.h).
layout(location = 0) in vec4 axes;
layout(location = 1) in vec2 origin;
layout(location = 2) in vec4 uvRect;
layout(location = 3) in vec4 tintIn;
layout(location = 4) in vec4 effectsIn;
layout(location = 5) in float kind;
layout(location = 6) in vec4 part;

uniform vec2 screen;
// The first instance's depth, and how much each next one adds: the order of a window frame's steps.
uniform vec2 depth;

#if PANNED
// The whole pixels that this call's quads are moved by.
uniform vec2 shift;
// 1, or into a coarse map of the world, a power of two: the share of a map's texel that a pixel is.
uniform float scale;
// Every position from PAN_HALF pixels left of and below the screen to as far right and up is first moved into
// [2 PAN_HALF, 4 PAN_HALF), where floats fall on one grid, so that a quad moved by whole pixels lands on its old pixels
// moved, rounded alike. The viewport runs from -PAN_HALF to PAN_HALF, a power of two that the context's largest
// viewport holds, so that the way back is exact too.
const float BIAS = 3.0 * PAN_HALF;
const float HALF_VIEWPORT = PAN_HALF;
// The fragment shader works out where a pixel lies on the quad from its own place, rather than from what the
// renderer interpolates, which depends on where on the screen it is. That place is interpolated too, but only to be
// rounded to the pixel's centre: gl_FragCoord does not follow a viewport larger than a window.
out vec2 here;
flat out vec2 start;
flat out vec4 toCorner;
flat out vec4 uvFrom;
flat out vec4 uvAlong;
#else
out vec2 uv;
out vec2 corner;
#endif
flat out vec4 tint;
flat out vec4 effects;

// Quad::eKind.
const float ADDITIVE = 1.0;

void main() {
    vec2 at = mix(part.xy, part.zw, vec2(gl_VertexID & 1, gl_VertexID >> 1));
    // Added light leaves what lies beneath as it is: with premultiplied blending, that is an alpha of nothing.
    tint = vec4(tintIn.rgb * tintIn.a, kind == ADDITIVE ? 0.0 : tintIn.a);
    effects = effectsIn;
    float z = (depth.x + depth.y * float(gl_InstanceID)) * 2.0 - 1.0;
#if PANNED
    vec4 scaled = axes * scale;
    start = origin * scale + (shift + BIAS);
    vec2 pixel = (start + scaled.xy * at.x) + scaled.zw * at.y;
    mat2 inverted = inverse(mat2(scaled.xy, scaled.zw));
    toCorner = vec4(inverted[0], inverted[1]);
    uvFrom = uvRect;
    // How far the texture moves for a step along x and along y, with the mipmaps' slight bias (2^-0.4).
    vec2 span = (uvRect.zw - uvRect.xy) * 0.7579;
    uvAlong = vec4(span * inverted[0], span * inverted[1]);
    here = pixel - BIAS;
    gl_Position = vec4(here / HALF_VIEWPORT, z, 1.0);
#else
    corner = at;
    uv = mix(uvRect.xy, uvRect.zw, corner);
    vec2 pixel = origin + axes.xy * corner.x + axes.zw * corner.y;
    gl_Position = vec4(pixel / screen * 2.0 - 1.0, z, 1.0);
#endif
}
