/*
 * Hands its lamp to LightMgr, which switches it from then on.
 */
#include "presentation/light/Light2DObj.h"

#include "presentation/light/LightMgr.h"

REGISTER_COMPONENT(Light2DObj);

void Light2DObj::OnStart() {
    LightMgr::Instance().RegisterLight(*this);
}
