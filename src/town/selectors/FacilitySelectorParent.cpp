/*
 * Files the facility selectors by type and remembers the selected one, so that at most one is
 * open. The first popup to appear clears the selection.
 */
#include "town/selectors/FacilitySelectorParent.h"

#include "engine/scene/Node.h"
#include "model/facilities/FacilitiesData.h"
#include "model/facilities/FacilityType.h"
#include "presentation/popups/PopupMgr.h"
#include "town/facilities/FacilityParent.h"
#include "town/selectors/FacilitySelector.h"

REGISTER_COMPONENT(FacilitySelectorParent);

void FacilitySelectorParent::Init() {
    // Sized by the enum, not by the children, so a type without a selector keeps a null slot.
    _selectors.resize(EnumValues<eFacility>().size());
    for (const auto& child : GetNode().Children()) {
        auto* selector = child->Get<FacilitySelector>();
        selector->Init(*FacilityParent::Instance().GetFacility(selector->Type));
        _selectors[ToInt(selector->Type)] = selector;
    }
    PopupMgr::Instance().OnAddFirstPopupEvent.Add(this, &FacilitySelectorParent::SetSelectedNull);
}

void FacilitySelectorParent::ChangeSelected(FacilitySelector* selected) {
    // The old selector closes before the new one is remembered; null is a valid argument and
    // leaves none selected.
    if (_selectedFacility) _selectedFacility->OnDeselect();
    _selectedFacility = selected;
}
