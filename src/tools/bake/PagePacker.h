#pragma once

#include <optional>
#include <vector>

/// A rectangle of a page, in pixels from its top left.
struct PageRect {
    int x{}, y{}, width{}, height{};

    int Right() const { return x + width; }
    int Bottom() const { return y + height; }
    bool Overlaps(const PageRect& other) const;
    bool Contains(const PageRect& other) const;
};

/// Finds room on a square page by tracking its largest empty rectangles, filling from the top.
class PagePacker {
public:
    explicit PagePacker(int size) : _empty{{0, 0, size, size}} {}

    std::optional<PageRect> Place(int width, int height);

private:
    void Occupy(const PageRect& used);

    std::vector<PageRect> _empty;
};
