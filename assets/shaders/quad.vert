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

out vec2 uv;
out vec2 corner;
flat out vec4 tint;
flat out vec4 effects;

// Quad::eKind.
const float ADDITIVE = 1.0;

void main() {
    corner = mix(part.xy, part.zw, vec2(gl_VertexID & 1, gl_VertexID >> 1));
    uv = mix(uvRect.xy, uvRect.zw, corner);
    // Added light leaves what lies beneath as it is: with premultiplied blending, that is an alpha of nothing.
    tint = vec4(tintIn.rgb * tintIn.a, kind == ADDITIVE ? 0.0 : tintIn.a);
    effects = effectsIn;
    vec2 pixel = origin + axes.xy * corner.x + axes.zw * corner.y;
    gl_Position = vec4(pixel / screen * 2.0 - 1.0, (depth.x + depth.y * float(gl_InstanceID)) * 2.0 - 1.0, 1.0);
}
