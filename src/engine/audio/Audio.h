#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/Channel.h"
#include "engine/core/FrameClock.h"
#include "engine/core/Handle.h"
#include "engine/core/Services.h"
#include "engine/core/Strings.h"

class SoundDevice;

/// Plays baked clips, named like "music/Track1" or "ui/GetItem". With no device, music still takes its time.
/// A clip that does not exist throws LoadError. Everything pauses in the background and ignores the time scale.
class Audio final : public Service<Audio>, public Tracked {
public:
    enum class eOutput { Silent, Device };

    /// Falls back to silence when the device cannot be opened.
    explicit Audio(eOutput output = eOutput::Silent);
    ~Audio() override;

    /// 0 dB, as baked, is the loudest.
    void SetGain(eChannel channel, float decibels);
    float Gain(eChannel channel) const;

    /// Plays once on the world or the interface channel, over whatever is already sounding.
    void PlayEffect(eChannel channel, std::string_view clip);
    /// Replaces the music and plays it from its start.
    void PlayMusic(std::string_view clip, bool loop = false);
    void PauseMusic(bool paused);
    void Stop(eChannel channel);

    /// False while paused, and once the music has ended or been stopped.
    bool IsMusicPlaying() const { return _bMusicOn && !_bMusicPaused; }
    /// The clip last played, also after it has ended.
    const std::string& Music() const { return _music; }
    /// In seconds; 0 when no music is under way.
    float MusicPosition() const { return static_cast<float>(ToSeconds(_musicPosition)); }

    /// In seconds.
    float Length(std::string_view clip);
    int PlayCount(std::string_view clip);
    bool HasDevice() const { return _device != nullptr; }

private:
    struct Clip {
        Ticks Length{};
        int PlayCount{};
        std::int64_t LastFrame = -1;
    };

    Clip& Load(std::string_view clip);
    void FollowMusic();
    void OnPause(bool background);

    std::unique_ptr<SoundDevice> _device;
    StringMap<Clip> _clips;
    std::array<float, CHANNEL_COUNT> _gains{};
    std::string _music;
    Ticks _musicPosition = 0;
    bool _bMusicOn = false;
    bool _bMusicPaused = false;
    bool _bMusicLoops = false;
};
