#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

class Node;

/// A named node that a player could see now.
struct Sight {
    Node* At{};
    /// In screen pixels, y up, after clipping.
    Rect Area;
    bool IsWidget = false;

    std::string Path() const;
    /// Whether a touch at its centre reaches it, the button that it is on, or a button that it holds.
    bool CanBeTapped() const;
    /// Whether it is itself what such a touch acts on.
    bool ActsOnTap() const;
    /// Whether it is a widget or a world object that can be tapped.
    bool IsWorthListing() const;
};

/// Top layer first, then in tree order.
std::vector<Sight> LookAround();

/// NAME is some of a path's names in order, ending with its last; `btn[2]` picks the third match.
std::optional<Sight> FindSight(std::string_view name);
