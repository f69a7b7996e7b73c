/*
 * Packs a bitmap into QOI in one pass. Each pixel becomes part of a run, a reference to a colour
 * seen before, a small difference from the previous pixel, or a full colour, tried in that order.
 * The previous pixel and the table must change exactly as a decoder's do, or the colours after it
 * come out wrong.
 */
#include "tools/bake/QoiEncoder.h"

#include <array>
#include <initializer_list>

#include "tools/bake/Bitmap.h"

namespace {

enum Op { Index = 0x00, Diff = 0x40, Luma = 0x80, Run = 0xC0, Rgb = 0xFE, Rgba = 0xFF };

// A run of 63 would be written as 0xC0 | 62, which is 0xFE, the byte of Rgb.
constexpr int LONGEST_RUN = 62;
constexpr int CHANNELS = 4;

void Put(std::string& out, std::initializer_list<int> bytes) {
    // The cast keeps the low eight bits, so a width of 300 goes out as 0, 0, 1, 44.
    for (const int byte : bytes) out.push_back(static_cast<char>(byte));
}

bool Within(int delta, int reach) {
    return delta >= -reach && delta < reach;
}

void PutChange(std::string& out, Pixel from, Pixel to) {
    // The differences wrap round, as the format counts them.
    // NOLINTBEGIN(bugprone-signed-char-misuse)
    const int r = static_cast<std::int8_t>(to.r - from.r);
    const int g = static_cast<std::int8_t>(to.g - from.g);
    const int b = static_cast<std::int8_t>(to.b - from.b);
    // NOLINTEND(bugprone-signed-char-misuse)
    if (to.a != from.a) {
        Put(out, {Rgba, to.r, to.g, to.b, to.a});
    } else if (Within(r, 2) && Within(g, 2) && Within(b, 2)) {
        // Changes of 1, 0 and -1 are stored as 3, 2 and 1, which makes the byte 0x79.
        Put(out, {Diff | (r + 2) << 4 | (g + 2) << 2 | (b + 2)});
    } else if (Within(g, 32) && Within(r - g, 8) && Within(b - g, 8)) {
        Put(out, {Luma | (g + 32), (r - g + 8) << 4 | (b - g + 8)});
    } else {
        Put(out, {Rgb, to.r, to.g, to.b});
    }
}

}  // namespace

std::string EncodeQoi(const Bitmap& bitmap) {
    std::string out = "qoif";
    for (const int size : {bitmap.width, bitmap.height}) Put(out, {size >> 24, size >> 16, size >> 8, size});
    Put(out, {CHANNELS, 0});

    std::array<Pixel, 64> seen{};
    Pixel previous{0, 0, 0, 255};
    int run = 0;
    const auto endRun = [&] {
        if (run > 0) Put(out, {Run | (run - 1)});
        run = 0;
    };
    for (const Pixel pixel : bitmap.pixels) {
        if (pixel == previous) {
            if (++run == LONGEST_RUN) endRun();
            continue;
        }
        endRun();
        const std::size_t slot = (pixel.r * 3U + pixel.g * 5U + pixel.b * 7U + pixel.a * 11U) % seen.size();
        if (seen[slot] == pixel) {
            Put(out, {Index | static_cast<int>(slot)});
        } else {
            PutChange(out, previous, pixel);
        }
        previous = seen[slot] = pixel;
    }
    // A picture may end inside a run, which has not been written yet.
    endRun();
    Put(out, {0, 0, 0, 0, 0, 0, 0, 1});
    return out;
}
