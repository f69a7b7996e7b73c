#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/Prefab.h"

/// A component that goes back to its pool whenever it is deactivated, also by something above it.
class PoolingObj : public Component {
protected:
    /// An override calls this last.
    void OnDisable() override;

private:
    friend class PoolBase;

    Handle<class PoolBase> _pool;
};

/// What every ObjectPool does, whatever it holds.
class PoolBase : public Tracked {
public:
    /// Copies of the prefab are made under `parent`.
    void Init(const Prefab& prefab, Node& parent);
    /// Deactivates everything that is out.
    void ReleaseAll();
    int CountActive() const { return static_cast<int>(_out.size()); }

protected:
    PoolingObj& Take();

    std::vector<Handle<PoolingObj>> _out;

private:
    friend class PoolingObj;

    void Release(PoolingObj& object);

    const Prefab* _prefab{};
    Node* _parent{};
    std::vector<Handle<PoolingObj>> _idle;
};

/// Reuses copies of one prefab whose top node has a T.
template <class T>
class ObjectPool final : public PoolBase {
public:
    /// Active, and the last of its siblings.
    T& Get() { return static_cast<T&>(Take()); }

    /// What is out, oldest first.
    std::vector<T*> Active() const {
        std::vector<T*> objects;
        for (const auto& object : _out) {
            if (object) objects.push_back(static_cast<T*>(object.Get()));
        }
        return objects;
    }

    /// The same, oldest first, without making a list.
    template <class F>
    void ForEachActive(F&& each) const {
        for (const auto& object : _out) {
            if (object) each(*static_cast<T*>(object.Get()));
        }
    }
};
