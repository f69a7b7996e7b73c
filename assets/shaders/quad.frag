#version 300 es
precision highp float;

// Quad::eKind.
const int ADDITIVE = 1, PLAIN = 2, GLYPH = 3, LIGHT = 4, DIAL = 5;

uniform sampler2D pages[8];

in vec2 uv;
in vec2 corner;
flat in vec4 tint;
flat in vec4 effects;
flat in ivec2 choice;

out vec4 color;

// Samplers cannot be indexed by a variable. The slight bias keeps outlines crisp between mipmap levels.
#define PAGE(n) if (choice.y == n) return texture(pages[n], uv, -0.4)
vec4 Fetch() {
    PAGE(0); PAGE(1); PAGE(2); PAGE(3); PAGE(4); PAGE(5); PAGE(6); PAGE(7);
    return vec4(0.0);
}

void main() {
    int kind = choice.x;
    vec4 texel = Fetch();
    float softness = fwidth(texel.r) * 0.6;

    if (kind == PLAIN) {
        texel = vec4(1.0);
    } else if (kind == GLYPH) {
        texel = vec4(smoothstep(effects.x - softness, effects.x + softness + 0.001, texel.r));
    } else if (kind == LIGHT) {
        texel = vec4(smoothstep(0.0, 0.8, 1.0 - length(corner * 2.0 - 1.0)));
    } else if (kind == DIAL) {
        texel *= step(0.5 + atan(0.5 - corner.x, 0.5 - corner.y) / 6.2832, effects.w);
        texel.rgb = mix(texel.rgb, vec3(dot(texel.rgb, vec3(0.3, 0.59, 0.11))), effects.x);
    } else if (effects.xyz != vec3(0.0)) {
        float across = (corner.x + 1.0 - corner.y) * 0.5;
        float gleam = 0.6 * (1.0 - smoothstep(0.03, 0.1, abs(across - (effects.y * 1.2 - 0.1))));
        texel.rgb = mix(texel.rgb, vec3(texel.a), max(effects.x, gleam));
        texel *= step(effects.z, 0.99 * fract(dot(floor(corner * 24.0), vec2(0.7549, 0.5698))));
    }
    if (kind < PLAIN) texel.rgb = mix(texel.rgb, vec3(dot(texel.rgb, vec3(0.3, 0.59, 0.11))), effects.w);

    color = texel * tint;
    if (kind == ADDITIVE) color.a = 0.0;
}
