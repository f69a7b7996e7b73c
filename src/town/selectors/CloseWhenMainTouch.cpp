/*
 * Clears both selector groups, so the caller need not know which one holds a selection.
 */
#include "town/selectors/CloseWhenMainTouch.h"

#include "town/selectors/FacilitySelectorParent.h"
#include "town/selectors/SiteSelectorParent.h"

void CloseWhenMainTouch::OnClickCloseEvent() {
    SiteSelectorParent::Instance().SetSelectedNull();
    FacilitySelectorParent::Instance().SetSelectedNull();
}
