#version 300 es
precision mediump float;
precision highp int;

uniform sampler2D picture;
// Where on the picture a pixel of the screen is kept.
uniform ivec2 move;

out vec4 color;

// Pixel for pixel, from a picture that holds the screen.
void main() {
    color = texelFetch(picture, ivec2(gl_FragCoord.xy) + move, 0);
}
