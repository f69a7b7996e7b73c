#include "presentation/effects/PatternMove.h"

#include "engine/render/Image.h"
#include "engine/scene/Binder.h"

REGISTER_COMPONENT(PatternMove);

void PatternMove::Bind(Binder& bind) {
    bind.Attribute("speed", Speed);
    bind.ByClass(_img);
}

void PatternMove::Update() {
    // Whole tiles look the same, so only the fraction is kept, and precision with it.
    _offset = std::fmod(_offset + DeltaTime() * Speed, 1.f);
    _img->Offset = Vec2{_offset};
}
