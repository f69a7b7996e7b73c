/*
 * Binds the town's Main and passes the two start-up calls on to it.
 */
#include "town/root/TycoonMgr.h"

#include "engine/scene/Binder.h"
#include "town/root/Main.h"

REGISTER_COMPONENT(TycoonMgr);

void TycoonMgr::Bind(Binder& bind) {
    bind.ByClass(_main);
}

void TycoonMgr::Init() {
    _main->Init();
}

void TycoonMgr::OnLoadCompleteEvent() {
    _main->OnLoadCompleteEvent();
}
