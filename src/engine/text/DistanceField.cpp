/*
 * Turns coverage into a distance field by way of two grids of squared distances, one to the
 * nearest inside and one to the nearest outside. Spread runs over each grid along x and then along
 * y, the second pass building on the first. The difference of the roots is then scaled to bytes.
 */
#include "engine/text/DistanceField.h"

namespace {

// A pixel with no edge within reach keeps this, and its root of 1000 clamps to 0 or 255 at a
// spread of a few pixels.
constexpr float FAR = 1e6f;

/// Lowers each squared distance by way of its neighbours within reach, along one axis.
void Spread(std::vector<float>& grid, glm::ivec2 size, int axis, int reach) {
    // Reads come from a copy, or a value lowered earlier in this pass would be spread again,
    // beyond the reach.
    const std::vector<float> before = grid;
    const int stride = axis == 0 ? 1 : size.x;
    for (int y = 0, at = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x, ++at) {
            const int along = axis == 0 ? x : y;
            float least = before[at];
            if (least == 0) continue;
            for (int d = std::max(-reach, -along); d <= std::min(reach, size[axis] - 1 - along); ++d) {
                least = std::min(least, before[at + d * stride] + static_cast<float>(d * d));
            }
            grid[at] = least;
        }
    }
}

}  // namespace

void ToDistanceField(std::vector<std::uint8_t>& pixels, glm::ivec2 size, float spread) {
    std::vector<float> toInside(pixels.size());
    std::vector<float> toOutside(pixels.size());
    for (size_t i = 0; i < pixels.size(); ++i) {
        // A partly covered pixel says how far the edge is from its centre.
        const float depth = static_cast<float>(pixels[i]) / 255 - 0.5f;
        toInside[i] = pixels[i] == 0 ? FAR : depth < 0 ? depth * depth : 0;
        toOutside[i] = pixels[i] == 255 ? FAR : depth > 0 ? depth * depth : 0;
    }
    // Squares add up over the axes: 3 across gives 9, then 4 down gives 9 + 16 = 25, a distance of
    // 5.
    for (const int axis : {0, 1}) {
        Spread(toInside, size, axis, static_cast<int>(spread));
        Spread(toOutside, size, axis, static_cast<int>(spread) / 2);
    }
    for (size_t i = 0; i < pixels.size(); ++i) {
        const float depth = std::sqrt(toOutside[i]) - std::sqrt(toInside[i]);
        // NOLINTNEXTLINE(bugprone-incorrect-roundings): clamped, so never negative
        pixels[i] = static_cast<std::uint8_t>(std::clamp(0.5f + depth / (2 * spread), 0.f, 1.f) * 255 + 0.5f);
    }
}
