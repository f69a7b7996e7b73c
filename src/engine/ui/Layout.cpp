/*
 * Lays out a tree of widgets by measuring upwards and placing downwards. Measure asks a widget,
 * and through it those below, what size it wants in a given width. LayOutChildren starts from a
 * node whose rectangle is settled, measures its flowing children, and hands each to Put, which
 * places it and calls LayOutChildren on it in turn. Anchored children stay out of the flow and are
 * placed last. No measurement is kept, so a subtree is measured again at each level on the way
 * down.
 */
#include "engine/ui/Layout.h"

#include "engine/scene/Node.h"

// Widths are settled first and heights follow from them, because text wraps.
// Distances here run in reading order, from the top left.

namespace {

// Stands for no limit on width, yet stays finite so that sums with margins and padding still work.
constexpr float UNBOUNDED = 1e6f;

struct Item {
    Node* Widget;
    /// With its margins.
    Vec2 Size{0};
};

Vec2 Measure(Node& node, float room, bool exact);

bool IsFixed(const Node& node, int axis) {
    return node.Layout.Size[axis] != Box::AUTO;
}

bool IsText(const Node& node) {
    return node.Look() && node.Look()->IsFlexible();
}

/// Whether a child takes all the room on an axis along which its parent does not flow.
bool Fills(const Node& child, const Box& parent, int axis) {
    // These come first because a fixed size, or an axis left open, overrides even a parent that
    // fills.
    if (IsFixed(child, axis) || axis == parent.OpenAxis) return false;
    if (parent.Align == eAlign::Fill || parent.Flow == eFlow::Grid) return true;
    // Across a row is its height, where text keeps the height it wrapped to.
    if (IsText(child)) return parent.Flow != eFlow::Row;
    return child.Layout.Spreads && (parent.Flow != eFlow::Row || child.Layout.Flow != eFlow::Row);
}

std::vector<Item> FlowingChildren(const Node& node) {
    std::vector<Item> items;
    items.reserve(node.Children().size());
    for (const auto& child : node.Children()) {
        if (child->IsActiveSelf() && !child->Layout.IsAnchored) items.push_back({child.get()});
    }
    return items;
}

// The room includes the margin, and so does the size returned; Put takes the margin off again.
Vec2 MeasureWithMargin(Node& node, float room, bool exact) {
    const Vec2 margin = node.Layout.Margin.Sum();
    return Measure(node, std::max(room - margin.x, 0.f), exact) + margin;
}

/// The length of the items and the gaps between them.
float Length(const std::vector<Item>& items, const Box& box, int axis) {
    // Starts one gap short, since the loop adds a gap after the last item too: three items of 100
    // with gaps of 10 make 320.
    float length = items.empty() ? 0 : -box.Gap[axis];
    for (const Item& item : items) length += item.Size[axis] + box.Gap[axis];
    return length;
}

/// Growing items share what the others leave. Where that is too little, whatever can give way does.
void Share(std::vector<Item>& items, const Box& box, int axis, float room) {
    // With 300 to spare, items that grow by 1 and 3 gain 75 and 225. With 50 too little and 200
    // that can yield, each yielding item shrinks to 0.75 of its length.
    float shares = 0;
    float yielding = 0;
    const auto yields = [axis](const Node& node) {
        return node.Layout.Grow == 0 && !IsFixed(node, axis) && (IsText(node) || (axis == 0 && node.Layout.Spreads));
    };
    for (Item& item : items) {
        shares += item.Widget->Layout.Grow;
        // A growing item drops its measured length for its minimum, so its content does not affect
        // the sharing.
        if (item.Widget->Layout.Grow > 0) item.Size[axis] = item.Widget->Layout.MinSize[axis];
        if (yields(*item.Widget)) yielding += item.Size[axis];
    }
    const float spare = room - Length(items, box, axis);
    for (Item& item : items) {
        if (spare > 0 && shares > 0) item.Size[axis] += spare * item.Widget->Layout.Grow / shares;
        if (spare < 0 && yielding > 0 && yields(*item.Widget)) item.Size[axis] *= std::max(1 + spare / yielding, 0.f);
    }
}

void MeasureRow(std::vector<Item>& items, const Box& box, float room, bool exact) {
    for (Item& item : items) item.Size = MeasureWithMargin(*item.Widget, UNBOUNDED, false);
    // Merely asked for its size, a row that fits keeps its natural widths and nothing grows.
    if (!exact && Length(items, box, 0) <= room) return;
    const std::vector<Item> natural = items;
    Share(items, box, 0, room);
    for (size_t i = 0; i < items.size(); ++i) {
        Item& item = items[i];
        // Narrowing can wrap text onto more lines, so these heights are measured again at the new
        // width.
        if (item.Size.x < natural[i].Size.x) item.Size.y = MeasureWithMargin(*item.Widget, item.Size.x, true).y;
    }
}

/// Every cell is as large as the largest; in a grid of known width, the columns share that.
Vec2 MeasureCells(std::vector<Item>& items, const Box& box, float room, bool exact) {
    const auto columns = static_cast<float>(box.Columns);
    // A room of 320 with three columns and gaps of 10 gives cells 100 wide.
    const float width = (room - box.Gap.x * (columns - 1)) / columns;
    Vec2 cell{exact ? width : 0, 0};
    for (Item& item : items) cell = glm::max(cell, item.Size = MeasureWithMargin(*item.Widget, width, exact));
    return cell;
}

/// Sizes the items for this width, and returns what they need together.
Vec2 MeasureItems(std::vector<Item>& items, const Box& box, float room, bool exact) {
    if (items.empty()) return Vec2{0};
    if (box.Flow == eFlow::Grid) {
        // Rounds the rows up: 7 items in 3 columns need 3.
        const Vec2 count{box.Columns, (static_cast<int>(items.size()) + box.Columns - 1) / box.Columns};
        return (MeasureCells(items, box, room, exact) + box.Gap) * count - box.Gap;
    }
    if (box.Flow == eFlow::Row) {
        MeasureRow(items, box, room, exact);
    } else {
        for (Item& item : items) {
            item.Size = MeasureWithMargin(*item.Widget, box.OpenAxis == 0 ? UNBOUNDED : room,
                                          exact && Fills(*item.Widget, box, 0));
        }
    }
    Vec2 need{0};
    for (const Item& item : items) need = glm::max(need, item.Size);
    if (box.Flow == eFlow::Row) need.x = Length(items, box, 0);
    if (box.Flow == eFlow::Column) need.y = Length(items, box, 1);
    // An open axis asks for nothing, so content that runs on along it does not stretch the widget.
    if (box.OpenAxis >= 0) need[box.OpenAxis] = 0;
    return need;
}

/// The size that a widget wants, being at most, or exactly, `room` wide.
Vec2 Measure(Node& node, float room, bool exact) {
    const Box& box = node.Layout;
    if (IsFixed(node, 0) && IsFixed(node, 1)) return box.Size;
    // A fixed width replaces whatever room the parent offered, and the height follows from it.
    if (IsFixed(node, 0)) {
        room = box.Size.x;
        exact = true;
    }

    std::vector<Item> items = FlowingChildren(node);
    Vec2 size = MeasureItems(items, box, room - box.Padding.Sum().x, exact) + box.Padding.Sum();
    // The look's own size counts only where no child flows.
    if (node.Look() && items.empty()) size = glm::max(size, node.Look()->Measure(room));
    size = glm::max(size, box.MinSize);
    // An exact width is returned as given, even if the content needs more.
    return {exact ? room : size.x, IsFixed(node, 1) ? box.Size.y : size.y};
}

/// Stands an item in a cell of its parent's space.
void Put(const Item& item, const Rect& cell, std::array<eAlign, 2> align) {
    Vec2 size = item.Size;
    Vec2 offset{0};
    for (const int axis : {0, 1}) {
        if (align[axis] == eAlign::Fill && !IsFixed(*item.Widget, axis)) size[axis] = cell.Size()[axis];
        offset[axis] = AlignOffset(align[axis], cell.Size()[axis] - size[axis]);
    }
    // Offsets run down from the top while y runs up: in a cell from 0 to 100, an item 30 high at
    // offset 10 spans 60 to 90.
    const Vec2 min{cell.Min.x + offset.x, cell.Max.y - offset.y - size.y};
    const Rect rect = item.Widget->Layout.Margin.Inside({min, min + size});
    // Margins larger than the item would turn the rectangle inside out, so it stops at zero size.
    // It must be placed before its children, which are laid out from its rectangle.
    item.Widget->Place({rect.Min, glm::max(rect.Min, rect.Max)});
    LayOutChildren(*item.Widget);
}

Rect CellAt(const Rect& inner, Vec2 offset, Vec2 size) {
    const Vec2 min{inner.Min.x + offset.x, inner.Max.y - offset.y - size.y};
    return {min, min + size};
}

void PlaceLine(std::vector<Item>& items, const Box& box, const Rect& inner) {
    const int axis = box.Flow == eFlow::Row ? 0 : 1;
    // A row's widths were shared while measuring; a column's heights can be shared only now that
    // its own height is known.
    if (axis == 1) Share(items, box, axis, inner.Size().y);
    const float spare = inner.Size()[axis] - Length(items, box, axis);
    const bool spread = box.Justify == eAlign::Fill && items.size() > 1;
    // In 300, three items of 60 with gaps of 10 leave 100 to spare, so each gap becomes 60.
    const float gap = box.Gap[axis] + (spread ? spare / static_cast<float>(items.size() - 1) : 0);

    Vec2 offset{0};
    offset[axis] = spread ? 0 : AlignOffset(box.Justify, spare);
    for (const Item& item : items) {
        Vec2 size = inner.Size();
        size[axis] = item.Size[axis];
        const eAlign across = Fills(*item.Widget, box, 1 - axis) ? eAlign::Fill : box.Align;
        // Along the line the cell is exactly the item's length, so `across` has no effect there
        // and can be passed for both axes.
        Put(item, CellAt(inner, offset, size), {across, across});
        offset[axis] += size[axis] + gap;
    }
}

void PlaceGrid(const std::vector<Item>& items, const Box& box, const Rect& inner, Vec2 need) {
    const int rows = (static_cast<int>(items.size()) + box.Columns - 1) / box.Columns;
    // Undoes the sum in MeasureItems to get back one cell and its gap: (320 + 10) / 3 is 110.
    const Vec2 step = (need + box.Gap) / Vec2{box.Columns, rows};
    const Vec2 start{0, AlignOffset(box.Justify, inner.Size().y - need.y)};
    for (int i = 0; const Item& item : items) {
        const Vec2 offset = start + step * Vec2{i % box.Columns, i / box.Columns};
        Put(item, CellAt(inner, offset, step - box.Gap), {eAlign::Fill, eAlign::Fill});
        ++i;
    }
}

void PlaceStack(const std::vector<Item>& items, const Box& box, const Rect& inner) {
    for (const Item& item : items) {
        const auto along = [&](int axis) {
            // Content on an open axis begins at the start, where scrolling begins, and is not
            // centred.
            return axis == box.OpenAxis             ? eAlign::Start
                   : Fills(*item.Widget, box, axis) ? eAlign::Fill
                                                    : eAlign::Center;
        };
        Put(item, inner, {along(0), along(1)});
    }
}

void PlaceAnchored(Node& child, const Rect& parent) {
    const auto& [x, y] = child.Layout.Anchor;
    // What hangs on a point has no width to keep within.
    const float room = parent.Size().x > 0 && (x == eAlign::Fill || IsText(child)) ? parent.Size().x : UNBOUNDED;
    // If both axes fill, Put takes the size from the parent, so measuring would be wasted.
    const bool fillsAll = x == eAlign::Fill && y == eAlign::Fill && !IsFixed(child, 0) && !IsFixed(child, 1);
    const Vec2 size = fillsAll ? parent.Size() : MeasureWithMargin(child, room, x == eAlign::Fill && room != UNBOUNDED);
    Put({&child, size}, parent, {x, y});
}

}  // namespace

// Fill is halved like Center, so a lone item in a line justified by Fill stands in the middle.
float AlignOffset(eAlign align, float spare) {
    return align == eAlign::Start ? 0 : align == eAlign::End ? spare : spare / 2;
}

void LayOutChildren(Node& node) {
    if (node.Children().empty()) return;
    const Box& box = node.Layout;
    const Rect inner = box.Padding.Inside(node.LocalRect());
    if (std::vector<Item> items = FlowingChildren(node); !items.empty()) {
        // Exact, because the node's own width is already settled.
        const Vec2 need = MeasureItems(items, box, inner.Size().x, true);
        switch (box.Flow) {
            case eFlow::Stack: PlaceStack(items, box, inner); break;
            case eFlow::Grid: PlaceGrid(items, box, inner, need); break;
            default: PlaceLine(items, box, inner);
        }
    }
    // Anchors refer to the node's whole rectangle, not to what its padding leaves.
    for (const auto& child : node.Children()) {
        if (child->IsActiveSelf() && child->Layout.IsAnchored) PlaceAnchored(*child, node.LocalRect());
    }
}
