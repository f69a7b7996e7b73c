#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/audio/Channel.h"

/// The open sound card: one streamed tune, and a bank of voices for each channel of effects.
class SoundDevice {
public:
    /// Null, with a warning, when there is no device to open.
    static std::unique_ptr<SoundDevice> Open();
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;
    ~SoundDevice();

    /// From 0 to 1.
    void SetVolume(eChannel channel, float amplitude);
    /// When every voice is busy, the oldest gives way.
    void PlayEffect(eChannel channel, const std::filesystem::path& file);
    void PlayMusic(const std::filesystem::path& file, bool loop);
    void PauseEffects(bool paused);
    void PauseMusic(bool paused);
    void Stop(eChannel channel);

    /// In seconds; nothing once the music has ended.
    std::optional<double> MusicPosition() const;

private:
    struct Sounds;

    SoundDevice();

    std::unique_ptr<Sounds> _sounds;
};
