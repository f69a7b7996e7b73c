/*
 * Moves objects between an idle list and an out list: Take reuses an idle one or makes a copy, and
 * deactivation brings it back.
 */
#include "foundation/objects/ObjectPool.h"

void PoolingObj::OnDisable() {
    if (_pool) _pool->Release(*this);
}

void PoolBase::Init(const Prefab& prefab, Node& parent) {
    _prefab = &prefab;
    _parent = &parent;
}

PoolingObj& PoolBase::Take() {
    std::erase(_idle, static_cast<const PoolingObj*>(nullptr));
    if (_idle.empty()) _idle.emplace_back(&_prefab->Make<PoolingObj>(*_parent));

    PoolingObj& object = *_idle.back();
    _idle.pop_back();
    _out.emplace_back(&object);
    object._pool = this;
    object.GetNode().SetParent(*_parent);
    object.SetActive(true);
    return object;
}

void PoolBase::ReleaseAll() {
    // Walks a copy, because Release erases from _out.
    for (const auto& object : std::vector(_out)) {
        if (object) Release(*object);
    }
}

void PoolBase::Release(PoolingObj& object) {
    // Erased before SetActive, whose OnDisable calls Release again; that inner call finds nothing
    // and returns, so the object becomes idle once.
    if (std::erase(_out, &object) == 0) return;
    object.SetActive(false);
    _idle.emplace_back(&object);
}
