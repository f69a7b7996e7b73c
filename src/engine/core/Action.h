#pragma once

#include <functional>

/// Something to do later. It may be empty.
using Action = std::function<void()>;

/// Runs an action unless it is empty. It runs on a copy, so it may replace or clear the field that held it.
inline void Invoke(Action action) {  // NOLINT(performance-unnecessary-value-param): the copy is the point
    if (action) action();
}
