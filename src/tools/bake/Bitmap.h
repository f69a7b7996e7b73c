#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

/// A colour whose channels are already multiplied by its alpha.
struct Pixel {
    std::uint8_t r{}, g{}, b{}, a{};

    bool operator==(const Pixel&) const = default;
};

/// A picture in memory, row by row from the top left.
struct Bitmap {
    Bitmap(int columns, int rows)
        : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows)) {}

    Pixel& At(int x, int y) { return pixels[Index(x, y)]; }
    const Pixel& At(int x, int y) const { return pixels[Index(x, y)]; }
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
    }

    int width;
    int height;
    std::vector<Pixel> pixels;
};
