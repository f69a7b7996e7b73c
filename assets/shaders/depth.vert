#version 300 es
// One instance is one box of tiles, in screen pixels, and the depth to give it.
layout(location = 0) in vec4 box;
layout(location = 1) in float depth;

uniform vec2 screen;

void main() {
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    vec2 pixel = mix(box.xy, box.zw, corner);
    gl_Position = vec4(pixel / screen * 2.0 - 1.0, depth * 2.0 - 1.0, 1.0);
}
