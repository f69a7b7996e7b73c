/*
 * Plays sound through SDL_mixer, giving each channel a group of mixer voices for its effects and
 * keeping one streamed tune beside them. Open is the only way to get an object, so the mixer is
 * running for as long as one exists. Effects are loaded on first use and kept until the device
 * goes, while a new tune replaces the last. The mixer handles the tune apart from the voices,
 * hence the separate calls for its volume, pause and stop.
 */
#include "engine/audio/SoundDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/Enum.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace {

constexpr int SAMPLE_RATE = 44'100;
constexpr int SPEAKERS = 2;
constexpr int BUFFER_SAMPLES = 1024;
constexpr int VOICES_PER_CHANNEL = 12;
constexpr int EVERY_VOICE = -1;
constexpr int FOR_EVER = -1;

int FirstVoice(eChannel channel) {
    return ToInt(channel) * VOICES_PER_CHANNEL;
}

}  // namespace

struct SoundDevice::Sounds {
    std::shared_ptr<Mix_Music> Music;
    std::map<std::filesystem::path, std::shared_ptr<Mix_Chunk>> Effects;
};

std::unique_ptr<SoundDevice> SoundDevice::Open() {
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (started && Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, SPEAKERS, BUFFER_SAMPLES) == 0) {
        return std::unique_ptr<SoundDevice>(new SoundDevice);
    }
    // Logged before the shutdown below, while the error is still the last one that SDL recorded.
    Log::Warning("Playing without sound: {}", SDL_GetError());
    if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

SoundDevice::SoundDevice() : _sounds(std::make_unique<Sounds>()) {
    Mix_AllocateChannels(CHANNEL_COUNT * VOICES_PER_CHANNEL);
    for (int voice = 0; voice < CHANNEL_COUNT * VOICES_PER_CHANNEL; ++voice) {
        // The group tag equals ToInt(channel): voice 25 gets 25 / 12 = 2, which is Interface.
        Mix_GroupChannel(voice, voice / VOICES_PER_CHANNEL);
    }
}

SoundDevice::~SoundDevice() {
    // Chunks and music have to be freed while the mixer is still open.
    _sounds.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundDevice::SetVolume(eChannel channel, float amplitude) {
    // The mixer counts in whole steps up to 128: 0.3 gives 38.4, so 38, and anything above 1 is
    // held at 128.
    const int volume = static_cast<int>(std::lround(std::min(amplitude, 1.f) * MIX_MAX_VOLUME));
    if (channel == eChannel::Music) Mix_VolumeMusic(volume);
    for (int i = 0; i < VOICES_PER_CHANNEL; ++i) Mix_Volume(FirstVoice(channel) + i, volume);
}

void SoundDevice::PlayEffect(eChannel channel, const std::filesystem::path& file) {
    std::shared_ptr<Mix_Chunk>& effect = _sounds->Effects[file];
    // A failed load leaves a null entry, so the next call tries the file again.
    if (!effect) effect.reset(Mix_LoadWAV(file.c_str()), Mix_FreeChunk);
    if (!effect) throw LoadError(file, 0, Mix_GetError());

    int voice = Mix_GroupAvailable(ToInt(channel));
    // Both questions answer -1 for no voice. Playing on -1 would let the mixer take a free voice
    // from another channel's group.
    if (voice < 0) voice = Mix_GroupOldest(ToInt(channel));
    // Every voice may have ended between the two questions.
    Mix_PlayChannel(std::max(voice, FirstVoice(channel)), effect.get(), 0);
}

void SoundDevice::PlayMusic(const std::filesystem::path& file, bool loop) {
    // The old tune is freed even if the new one fails to load.
    _sounds->Music.reset(Mix_LoadMUS(file.c_str()), Mix_FreeMusic);
    if (!_sounds->Music || Mix_PlayMusic(_sounds->Music.get(), loop ? FOR_EVER : 1) != 0) {
        throw LoadError(file, 0, Mix_GetError());
    }
}

void SoundDevice::PauseEffects(bool paused) {
    paused ? Mix_Pause(EVERY_VOICE) : Mix_Resume(EVERY_VOICE);
}

void SoundDevice::PauseMusic(bool paused) {
    paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

void SoundDevice::Stop(eChannel channel) {
    if (channel == eChannel::Music) Mix_HaltMusic();
    Mix_HaltGroup(ToInt(channel));
}

std::optional<double> SoundDevice::MusicPosition() const {
    // Paused music still counts as playing here. A position the mixer cannot tell comes back as -1
    // and is raised to 0.
    if (!Mix_PlayingMusic()) return std::nullopt;
    return std::max(0.0, Mix_GetMusicPosition(_sounds->Music.get()));
}
