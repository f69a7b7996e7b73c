#pragma once

#include <vector>

#include "foundation/objects/Singleton.h"

class FacilitySelector;

/// Holds the selectors of the facilities that have a screen, and knows which one is selected.
class FacilitySelectorParent final : public Singleton<FacilitySelectorParent> {
public:
    void Init();
    /// Null clears the selection.
    void ChangeSelected(FacilitySelector* selected);
    void SetSelectedNull() { ChangeSelected(nullptr); }

    /// By eFacility; null for one that has no screen.
    std::vector<FacilitySelector*> _selectors;

private:
    FacilitySelector* _selectedFacility{};
};
