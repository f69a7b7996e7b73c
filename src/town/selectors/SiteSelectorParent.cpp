/*
 * Spawns the site selectors and keeps a single selection among them. The sites must have their
 * data before Init, since SiteSelector::Init dereferences it. The event for a first popup clears
 * the selection.
 */
#include "town/selectors/SiteSelectorParent.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Prefab.h"
#include "model/sites/SiteTable.h"
#include "presentation/popups/PopupMgr.h"
#include "town/selectors/SiteSelector.h"
#include "town/sites/Site.h"
#include "town/sites/SiteParent.h"

REGISTER_COMPONENT(SiteSelectorParent);

void SiteSelectorParent::Bind(Binder& bind) {
    BIND(_template);
}

void SiteSelectorParent::Init() {
    for (int i = 0; i < SiteTable::MAX_SITE_CNT; ++i) {
        // Selectors are added in index order, so _selectors[i] belongs to site i.
        _selectors.push_back(&_template->Spawn<SiteSelector>(GetNode()));
        _selectors.back()->Init(SiteParent::Instance().GetSite(i));
    }
    PopupMgr::Instance().OnAddFirstPopupEvent.Add(this, &SiteSelectorParent::SetSelectedNull);
}

void SiteSelectorParent::ChangeSelected(SiteSelector* selected) {
    // Passing the current selector again still deselects it first.
    if (_selectedSite) _selectedSite->OnDeselect();
    _selectedSite = selected;
}

void SiteSelectorParent::CheckSelected() {
    if (_selectedSite && _selectedSite->IsUnderConstruction()) SetSelectedNull();
}
