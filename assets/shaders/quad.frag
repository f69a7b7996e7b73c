#version 300 es
precision highp float;

// DrawList::eShader, one of which the renderer defines as SHADER before compiling, with MIPMAPPED.
#define PICTURE 0
#define EFFECTS 1
#define PLAIN 2
#define GLYPH 3
#define DIAL 4
#define LIGHT 5

uniform sampler2D page;

#if PANNED
const float BIAS = 3.0 * PAN_HALF;
in vec2 here;
flat in vec2 start;
flat in vec4 toCorner;
flat in vec4 uvFrom;
flat in vec4 uvAlong;
vec2 corner;
vec2 uv;
#else
in vec2 uv;
in vec2 corner;
#endif
flat in vec4 tint;
flat in vec4 effects;

out vec4 color;

// The slight bias keeps outlines crisp between mipmap levels. Where a call samples only the first level, the renderer
// binds it without levels and the bias goes too, so that no pixel works out a level.
vec4 Fetch() {
#if MIPMAPPED && PANNED
    return textureGrad(page, uv, uvAlong.xy, uvAlong.zw);
#elif MIPMAPPED
    return texture(page, uv, -0.4);
#else
    return texture(page, uv);
#endif
}

vec3 Grey(vec3 rgb, float share) {
    return mix(rgb, vec3(dot(rgb, vec3(0.3, 0.59, 0.11))), share);
}

void main() {
#if PANNED
    corner = mat2(toCorner.xy, toCorner.zw) * ((floor(here) + (BIAS + 0.5)) - start);
    uv = mix(uvFrom.xy, uvFrom.zw, corner);
#endif
#if SHADER == PICTURE
    color = Fetch() * tint;
#elif SHADER == EFFECTS
    vec4 texel = Fetch();
    if (effects.xyz != vec3(0.0)) {
        float across = (corner.x + 1.0 - corner.y) * 0.5;
        float gleam = 0.6 * (1.0 - smoothstep(0.03, 0.1, abs(across - (effects.y * 1.2 - 0.1))));
        texel.rgb = mix(texel.rgb, vec3(texel.a), max(effects.x, gleam));
        texel *= step(effects.z, 0.99 * fract(dot(floor(corner * 24.0), vec2(0.7549, 0.5698))));
    }
    texel.rgb = Grey(texel.rgb, effects.w);
    color = texel * tint;
#elif SHADER == PLAIN
    color = tint;
#elif SHADER == GLYPH
    float coverage = Fetch().r;
    float softness = fwidth(coverage) * 0.6;
    color = vec4(smoothstep(effects.x - softness, effects.x + softness + 0.001, coverage)) * tint;
#elif SHADER == DIAL
    vec4 texel = Fetch() * step(0.5 + atan(0.5 - corner.x, 0.5 - corner.y) / 6.2832, effects.w);
    texel.rgb = Grey(texel.rgb, effects.x);
    color = texel * tint;
#elif SHADER == LIGHT
    color = vec4(smoothstep(0.0, 0.8, 1.0 - length(corner * 2.0 - 1.0))) * tint;
#endif
}
