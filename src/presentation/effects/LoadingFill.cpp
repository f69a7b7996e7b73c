#include "presentation/effects/LoadingFill.h"

#include "engine/render/Image.h"
#include "engine/scene/Binder.h"

REGISTER_COMPONENT(LoadingFill);

void LoadingFill::Bind(Binder& bind) {
    bind.ByClass(img_fill);
}

void LoadingFill::OnEnable() {
    img_fill->FillAmount = 0;
}

void LoadingFill::Update() {
    img_fill->FillAmount = glm::fract(img_fill->FillAmount + DeltaTime());
}
