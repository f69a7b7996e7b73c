#pragma once

#include "engine/scene/Node.h"
#include "foundation/objects/Singleton.h"

/// The layer of the FinalPopups, which opens them when the cloud or the device's store has news.
class FinalPopups final : public Singleton<FinalPopups> {
public:
    /// After the records have loaded, and before they are compared with the cloud's.
    void Init();

    template <class T>
    static T& Show() {
        T& popup = *Instance().GetNode().GetBelow<T>();
        popup.SetActive(true);
        return popup;
    }
};
