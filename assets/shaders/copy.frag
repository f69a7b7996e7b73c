#version 300 es
precision mediump float;

uniform sampler2D picture;

out vec4 color;

// Pixel for pixel, from a picture of the screen's size.
void main() {
    color = texelFetch(picture, ivec2(gl_FragCoord.xy), 0);
}
