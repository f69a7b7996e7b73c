/*
 * Plays an effect as a stack of layers, one for each emitter in its file, which all draw from one
 * generator. SetEffect builds the layers, Play seeds the generator and starts them, Update ages
 * them and Draw paints the particles of those that are shown. Since the generator is shared, the
 * order of the layers is part of what a seed determines.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/particles/EmitterReader.h"
#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Element.h"

REGISTER_COMPONENT(ParticleSystem);

void ParticleSystem::Bind(Binder& bind) {
    bind.Attribute("color", Tint);
    bind.Attribute("play-on-enable", _bPlayOnEnable);
    if (std::string effect; bind.Attribute("effect", effect)) SetEffect(effect);
}

void ParticleSystem::SetEffect(std::string_view name) {
    if (name == _effect) return;
    _effect = name;
    // The new layers stay idle until Play starts them.
    _layers.clear();
    for (const Element& emitter : Layouts::Instance().Load("scenes/effects/" + _effect + ".xml").Children) {
        EmitterRecipe recipe = ReadEmitter(emitter);
        _layers.push_back({Emitter(std::move(recipe.Style)), recipe.Picture, std::move(recipe.Part)});
    }
}

void ParticleSystem::OnEnable() {
    if (_bPlayOnEnable) Play();
}

void ParticleSystem::Play() {
    const auto frame = static_cast<std::uint64_t>(FrameClock::Instance().Frame());
    // The frame fills the bits above the lowest 16 and the sibling index goes below, so siblings
    // started in the same frame differ: frame 2 and index 3 give 131075.
    _generator = Generator(_seed.value_or(frame << 16 | GetNode().SiblingIndex()));
    for (Layer& layer : _layers) {
        layer.Shown = true;
        layer.Tint = WHITE;
        layer.Source.Start(_generator);
    }
}

void ParticleSystem::ShowPart(std::string_view part, bool shown, const Color& tint) {
    for (Layer& layer : _layers) {
        if (layer.Part != part) continue;
        layer.Shown = shown;
        layer.Tint = tint;
        // Hiding empties the layer, so it no longer keeps IsAlive true. Showing it again does not
        // restart it; that takes a Play.
        if (!shown) {
            layer.Source.StopEmitting();
            layer.Source.Clear();
        }
    }
}

void ParticleSystem::PlayFrom(std::uint64_t seed) {
    Stop();
    _seed = seed;
    Play();
}

void ParticleSystem::Stop() {
    for (Layer& layer : _layers) layer.Source.StopEmitting();
}

void ParticleSystem::Clear() {
    for (Layer& layer : _layers) layer.Source.Clear();
}

bool ParticleSystem::IsAlive() const {
    // An emitter still waiting out its delay counts as alive, and so does a loop until it is
    // stopped.
    return std::ranges::any_of(_layers, &Emitter::IsAlive, &Layer::Source);
}

void ParticleSystem::Update() {
    for (Layer& layer : _layers) layer.Source.Advance(DeltaTime(), _generator);
}

void ParticleSystem::Draw(Painter& painter) {
    const Affine fromWorldUnits = Affine::From(Vec2{0}, 0, Vec2{painter.Unit * CANVAS_UNITS_PER_WORLD_UNIT});
    const Affine fromArtUnits = Affine::From(Vec2{0}, 0, Vec2{1 / CANVAS_UNITS_PER_WORLD_UNIT});
    for (const Layer& layer : _layers) {
        if (!layer.Shown) continue;
        for (const Particle& particle : layer.Source.Particles()) {
            // The rightmost transform applies first: the sprite is scaled down to world units,
            // posed there, and then scaled up to the painter's units. The three tints multiply, so
            // each can only be seen through the others.
            painter.Draw(*layer.Picture, fromWorldUnits * layer.Source.PoseOf(particle) * fromArtUnits,
                         {.Tint = Tint * layer.Tint * layer.Source.ColorOf(particle)});
        }
    }
}
