#include "presentation/effects/ImgSelected.h"

#include "engine/render/Image.h"
#include "engine/scene/Binder.h"

REGISTER_COMPONENT(ImgSelected);

namespace {

/// A full turn, at a radian a second, carries the gleam over the picture twice.
constexpr float SECONDS_PER_GLEAM = 6.28f / 2;

}  // namespace

void ImgSelected::Bind(Binder& bind) {
    bind.ByClass(_img);
}

void ImgSelected::Update() {
    _img->Shine = glm::fract(_img->Shine + DeltaTime() / SECONDS_PER_GLEAM);
}
