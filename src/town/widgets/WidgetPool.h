#pragma once

#include "engine/scene/Binder.h"
#include "foundation/objects/ObjectPool.h"

/// A component that hands out copies of the one prefab below it.
template <class T>
class WidgetPool : public Component {
protected:
    ObjectPool<T> _pool;

private:
    void Bind(Binder& bind) final {
        Prefab* prefab{};
        bind.ByClass(prefab);
        _pool.Init(*prefab, GetNode());
    }
};
