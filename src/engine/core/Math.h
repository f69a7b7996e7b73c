#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>

using Vec2 = glm::vec2;

inline Vec2 Rotated(Vec2 v, float degrees) {
    const float c = std::cos(glm::radians(degrees));
    const float s = std::sin(glm::radians(degrees));
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

inline Vec2 MoveTowards(Vec2 from, Vec2 to, float maxDistance) {
    const float distance = glm::distance(from, to);
    return distance <= maxDistance ? to : from + (to - from) * (maxDistance / distance);
}

/// An upright rectangle, y up.
struct Rect {
    Vec2 Min{0};
    Vec2 Max{0};

    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }

    Vec2 Size() const { return Max - Min; }
    Vec2 Center() const { return (Min + Max) / 2.f; }
    /// (0, 0) is the bottom left corner and (1, 1) the top right.
    Vec2 At(Vec2 fraction) const { return Min + Size() * fraction; }
    bool IsEmpty() const { return Max.x <= Min.x || Max.y <= Min.y; }
    bool Contains(Vec2 p) const { return p.x >= Min.x && p.x <= Max.x && p.y >= Min.y && p.y <= Max.y; }
    bool Overlaps(const Rect& o) const {
        return Min.x <= o.Max.x && o.Min.x <= Max.x && Min.y <= o.Max.y && o.Min.y <= Max.y;
    }
    Rect Intersection(const Rect& other) const { return {glm::max(Min, other.Min), glm::min(Max, other.Max)}; }
    Rect Grown(Vec2 by) const { return {Min - by, Max + by}; }
    bool operator==(const Rect&) const = default;
};

/// A move, turn and scale in the plane: the images of the two axes and of the origin.
struct Affine {
    Vec2 X{1, 0};
    Vec2 Y{0, 1};
    Vec2 Origin{0};

    static Affine From(Vec2 position, float degrees = 0, Vec2 scale = Vec2{1}) {
        if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
        const Vec2 x = Rotated({1, 0}, degrees);
        return {x * scale.x, Vec2{-x.y, x.x} * scale.y, position};
    }

    Vec2 Direction(Vec2 v) const { return X * v.x + Y * v.y; }
    Vec2 operator*(Vec2 point) const { return Origin + Direction(point); }
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.X), Direction(inner.Y), *this * inner.Origin};
    }

    /// The upright bounds of a transformed rectangle.
    Rect operator*(const Rect& rect) const {
        const Vec2 size = rect.Size();
        return Rect::Around(*this * rect.Center(), glm::abs(X) * size.x + glm::abs(Y) * size.y);
    }

    /// What was scaled to nothing has no inverse; everything then maps to the origin.
    Affine Inverse() const {
        const float determinant = X.x * Y.y - X.y * Y.x;
        if (determinant == 0) return {Vec2{0}, Vec2{0}};
        Affine inverse{Vec2{Y.y, -X.y} / determinant, Vec2{-Y.x, X.x} / determinant};
        inverse.Origin = -inverse.Direction(Origin);
        return inverse;
    }
};
