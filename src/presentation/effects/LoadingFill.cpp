#include "presentation/effects/LoadingFill.h"

#include "engine/render/Image.h"
#include "engine/scene/Binder.h"

REGISTER_COMPONENT(LoadingFill);

void LoadingFill::Bind(Binder& bind) {
    bind.ByClass(img_fill);
}

void LoadingFill::Update() {
    // The full bar is shown for a frame before it starts again.
    _fill += DeltaTime();
    img_fill->FillAmount = std::min(_fill, 1.f);
    if (_fill >= 1) _fill = 0;
}
