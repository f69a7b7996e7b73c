#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

struct Element;

/// Builds one tree of nodes from a layout.
class TreeBuilder {
public:
    /// The tree is the parent's last child, bound and still inactive.
    static Node& Build(const Element& element, Node& parent);

private:
    friend class Binder;

    /// An `on-…` attribute, which waits until everything above its node has offered its handlers.
    struct Wish {
        const Element* Source;
        Node* Place;
        std::string Handler;
        std::function<void(Action)> Subscribe;
    };

    Node& BuildNode(const Element& element, Node& parent, bool isTop);
    void ReadNode(const Element& element, Node& node);
    void CheckAllRead(const Element& element) const;
    static void Grant(const Wish& wish);

    std::vector<Wish> _wishes;
    /// The attributes that something has read, of the elements still being built.
    std::vector<const std::string*> _read;
};
