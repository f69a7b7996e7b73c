#pragma once

#include <optional>
#include <vector>

#include "engine/core/Random.h"
#include "engine/particles/Emitter.h"
#include "engine/render/Graphic.h"

struct Sprite;

/// Draws an effect of assets/scenes/effects/, in the world or on a canvas: `<node is="ParticleSystem"
/// effect="Notes"/>`. It starts afresh, and differently, whenever it is shown, unless it says `play-on-enable="false"`.
class ParticleSystem final : public Graphic {
public:
    /// Stops what was playing, unless it is that effect already.
    void SetEffect(std::string_view name);

    /// Every part is shown again, untinted.
    void Play();
    /// Plays afresh from this seed, now and whenever it plays again, rather than one of its own.
    void PlayFrom(std::uint64_t seed);
    /// Leaves out, or tints, the emitters whose `part` is this, until the next Play.
    void ShowPart(std::string_view part, bool shown, const Color& tint = WHITE);
    /// What is in the air lives on.
    void Stop();
    void Clear();
    bool IsAlive() const;

    void Draw(Painter& painter) override;

private:
    struct Layer {
        Emitter Source;
        const Sprite* Picture{};
        std::string Part;
        bool Shown = true;
        Color Tint = WHITE;
    };

    void Bind(Binder& bind) override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override { Clear(); }

    std::string _effect;
    std::vector<Layer> _layers;
    /// Its own, so that what is only for show never changes the game's luck.
    Generator _generator;
    std::optional<std::uint64_t> _seed;
    bool _bPlayOnEnable = true;
};
