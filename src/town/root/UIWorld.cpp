#include "town/root/UIWorld.h"

#include "engine/scene/Binder.h"
#include "town/widgets/UIGetCashTextPool.h"
#include "town/widgets/UITextPool.h"

REGISTER_COMPONENT(UIWorld);

void UIWorld::Bind(Binder& bind) {
    bind.ByClass(_getCashTextPool);
    bind.ByClass(_uiTextPool);
}
