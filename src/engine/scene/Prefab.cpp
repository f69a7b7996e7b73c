/*
 * Keeps a piece of layout unbuilt and has TreeBuilder copy it on demand, while the prefab's own
 * node stays inactive.
 */
#include "engine/scene/Prefab.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Element.h"
#include "engine/scene/TreeBuilder.h"

REGISTER_COMPONENT(Prefab);

void Prefab::Bind(Binder& bind) {
    if (bind.Source().Children.size() != 1) bind.Fail("a prefab holds exactly one element");
    // This points into the source element, which must outlive the prefab.
    _content = &bind.Source().Children.front();
    SetActive(false);
}

Node& Prefab::Make(Node& parent) const {
    return TreeBuilder::Build(*_content, parent);
}

Node& Instantiate(std::string_view file, Node& parent) {
    return TreeBuilder::Build(Layouts::Instance().Load(file), parent);
}
