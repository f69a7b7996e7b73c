/*
 * Binds the text pools that other code reaches through the public fields, and starts the selector
 * groups of sites and facilities.
 */
#include "town/root/UIWorld.h"

#include "engine/scene/Binder.h"
#include "town/selectors/FacilitySelectorParent.h"
#include "town/selectors/SiteSelectorParent.h"
#include "town/widgets/UIGetCashTextPool.h"
#include "town/widgets/UITextPool.h"

REGISTER_COMPONENT(UIWorld);

void UIWorld::Bind(Binder& bind) {
    bind.ByClass(_getCashTextPool);
    bind.ByClass(_uiTextPool);
}

void UIWorld::Init() {
    SiteSelectorParent::Instance().Init();
    FacilitySelectorParent::Instance().Init();
}
