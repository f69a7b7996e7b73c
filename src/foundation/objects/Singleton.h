#pragma once

#include "engine/core/Services.h"
#include "engine/scene/Node.h"

/// A manager that lives in a scene, reached as T::Instance() from when the tree is built, active or not.
template <class T>
class Singleton : public Component, public Service<T> {
protected:
    /// A second of the same kind takes its node away.
    void OnCreate() override {
        if (Service<T>::Find() != this) GetNode().Destroy();
    }

private:
    Singleton() = default;
    friend T;
};
