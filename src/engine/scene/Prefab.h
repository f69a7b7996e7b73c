#pragma once

#include "engine/scene/Node.h"

struct Element;

/// A piece of layout kept to be copied: `<prefab name="_row">` round one element.
class Prefab final : public Component {
public:
    /// A bound copy as the parent's last child, still inactive.
    Node& Make(Node& parent) const;

    template <class T>
    T& Make(Node& parent) const {
        return *Make(parent).Get<T>();
    }

    /// The same, made active.
    template <class T>
    T& Spawn(Node& parent) const {
        T& made = Make<T>(parent);
        made.SetActive(true);
        return made;
    }

private:
    void Bind(Binder& bind) override;

    const Element* _content{};
};

/// Builds a layout file under assets/ as the parent's last child, still inactive.
Node& Instantiate(std::string_view file, Node& parent);
