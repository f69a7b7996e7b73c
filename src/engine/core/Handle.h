#pragma once

#include <concepts>
#include <memory>

/// Base of whatever can be held weakly: by a Handle, an event, a tween or a delayed call.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() = default;

    /// Expires when this object dies.
    std::weak_ptr<void> Life() const { return _life; }

private:
    std::shared_ptr<void> _life = std::make_shared<char>();
};

/// A pointer that becomes null when its object dies.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : _object(object), _life(object ? object->Life() : std::weak_ptr<void>{}) {}

    T* Get() const { return _life.expired() ? nullptr : _object; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return !_life.expired(); }
    bool operator==(const T* object) const { return Get() == object; }

private:
    T* _object{};
    std::weak_ptr<void> _life;
};
