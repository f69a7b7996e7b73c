/*
 * Plays effects and music through an optional sound device and keeps its own record of what is
 * playing. Without a device, lengths, play counts and the music's position are still kept, the
 * position by the frame clock. Load reads a clip's length on first use, and FollowMusic runs at
 * the start of each frame to wrap looping music or stop music that has ended.
 */
#include "engine/audio/Audio.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <cmath>
#include <utility>

#include "engine/audio/SoundDevice.h"
#include "engine/core/Application.h"
#include "engine/core/Enum.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"

namespace {

std::filesystem::path FileOf(std::string_view clip) {
    return BakedPath(fmt::format("audio/{}.ogg", clip));
}

Ticks ReadLength(const std::filesystem::path& file) {
    OggVorbis_File ogg{};
    // A failed open leaves nothing for ov_clear to release.
    if (ov_fopen(file.c_str(), &ogg) != 0) throw LoadError(file, 0, "the sound is missing or damaged");
    const double seconds = ov_time_total(&ogg, -1);
    ov_clear(&ogg);
    // Also catches the negative code that ov_time_total returns on an error.
    if (seconds <= 0) throw LoadError(file, 0, "the sound is empty");
    return ToTicks(seconds);
}

}  // namespace

Audio::Audio(eOutput output) : _device(output == eOutput::Device ? SoundDevice::Open() : nullptr) {
    Scheduler::Instance().OnFrameBegin.Add(this, &Audio::FollowMusic);
    Application::Instance().OnPause.Add(this, &Audio::OnPause);
}

Audio::~Audio() = default;

void Audio::SetGain(eChannel channel, float decibels) {
    _gains[ToInt(channel)] = decibels;
    // Decibels become a linear factor: 0 gives 1 and -20 gives 0.1.
    if (_device) _device->SetVolume(channel, std::pow(10.f, decibels / 20));
}

float Audio::Gain(eChannel channel) const {
    return _gains[ToInt(channel)];
}

void Audio::PlayEffect(eChannel channel, std::string_view clip) {
    Clip& loaded = Load(clip);
    // Counts each request, even one that is not sounded because the clip already began in this
    // frame.
    ++loaded.PlayCount;
    // Copies begun together would only add up to one sound that is too loud.
    const std::int64_t frame = FrameClock::Instance().Frame();
    if (std::exchange(loaded.LastFrame, frame) != frame && _device) _device->PlayEffect(channel, FileOf(clip));
}

void Audio::PlayMusic(std::string_view clip, bool loop) {
    // Load throws for a missing or damaged file, before the current music is touched.
    ++Load(clip).PlayCount;
    if (_device) _device->PlayMusic(FileOf(clip), loop);
    _music = clip;
    _musicPosition = 0;
    _bMusicOn = true;
    _bMusicLoops = loop;
    // New music starts unpaused, even if the music before it was paused.
    PauseMusic(false);
}

void Audio::PauseMusic(bool paused) {
    _bMusicPaused = paused;
    if (_device) _device->PauseMusic(paused);
}

void Audio::Stop(eChannel channel) {
    if (_device) _device->Stop(channel);
    if (channel != eChannel::Music) return;
    _bMusicOn = false;
    _musicPosition = 0;
}

float Audio::Length(std::string_view clip) {
    return static_cast<float>(ToSeconds(Load(clip).Length));
}

int Audio::PlayCount(std::string_view clip) {
    return Load(clip).PlayCount;
}

Audio::Clip& Audio::Load(std::string_view clip) {
    auto found = _clips.find(clip);
    if (found == _clips.end()) found = _clips.emplace(clip, Clip{ReadLength(FileOf(clip))}).first;
    return found->second;
}

void Audio::FollowMusic() {
    if (!IsMusicPlaying()) return;
    const Ticks length = Load(_music).Length;
    if (_device) {
        // A device plays on through slow frames, so it knows better than the frame clock.
        const std::optional<double> seconds = _device->MusicPosition();
        // No position means that the device has finished, so the end is assumed and the check
        // below can stop the music.
        _musicPosition = seconds ? ToTicks(*seconds) : length;
    } else {
        _musicPosition += FrameClock::Instance().UnscaledDelta();
    }
    if (_bMusicLoops) {
        // At 61 seconds, a loop of 60 seconds is at second 1.
        _musicPosition %= length;
    } else if (_musicPosition >= length) {
        Stop(eChannel::Music);
    }
}

void Audio::OnPause(bool background) {
    if (!_device) return;
    _device->PauseEffects(background);
    // On return from the background, music that the game itself had paused stays paused.
    _device->PauseMusic(background || _bMusicPaused);
}
