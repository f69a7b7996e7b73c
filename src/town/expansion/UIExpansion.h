#pragma once

#include <vector>

#include "foundation/objects/Singleton.h"

class UIExpansionItem;

/// Shows the sign of the next grove to clear.
class UIExpansion final : public Singleton<UIExpansion> {
public:
    void Init();
    void CheckBtn();

    /// The tutorial keeps the sign out of the way.
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }

private:
    void Bind(Binder& bind) override;

    std::vector<UIExpansionItem*> btn_expansions;
};
