/*
 * Sends music and effects to the audio engine, keeping volumes in the preference store and the
 * current track in the save data. Init applies the volumes, starts the last track and registers a
 * per-frame check that moves on when the music ends. While _bSoundPlay is false, no effect starts
 * and that check does nothing.
 */
#include "presentation/sound/SoundMgr.h"

#include "engine/audio/Audio.h"
#include "foundation/time/TimeMgr.h"
#include "model/facilities/BGMListData.h"
#include "model/facilities/FacilitiesData.h"
#include "model/save/DataMgr.h"
#include "model/town/InGameData.h"
#include "platform/store/PreferenceStore.h"

namespace {

constexpr float DEFAULT_VOLUME = 0.5f;
constexpr float SILENT_DECIBELS = -80;

eChannel ChannelOf(eAudio type) {
    // The cast needs eAudio and eChannel to list matching members in the same order.
    return static_cast<eChannel>(type);
}

std::string ClipOf(eBGM bgm) {
    return "music/" + EnumName(bgm);
}

BGMListData& MusicBox() {
    return DataMgr::Instance().InGame->Facility->BGMList;
}

}  // namespace

void SoundMgr::Init() {
    // Earlier listeners are dropped here, so a listener has to subscribe after Init.
    OnBGMChange.Clear();
    _bSoundPlay = true;
    for (const eAudio type : EnumValues<eAudio>()) SetVolume(type, GetVolume(type));
    PlayBGM(MusicBox().LastSelectBGM);
    TimeMgr::Instance().AddDecreasePerFrameEvent(this, &SoundMgr::CheckBGMFinish);
}

void SoundMgr::SetVolume(eAudio type, float value) {
    // Gain is in decibels: 1 gives 0, 0.5 about -6 and 0.1 gives -20. Zero has no finite
    // logarithm, so it takes the fixed floor.
    Audio::Instance().SetGain(ChannelOf(type), value > 0 ? 20 * std::log10(value) : SILENT_DECIBELS);
    PreferenceStore::Instance().SetFloat(EnumName(type), value);
}

float SoundMgr::GetVolume(eAudio type) const {
    return std::clamp(PreferenceStore::Instance().GetFloat(EnumName(type), DEFAULT_VOLUME), 0.f, 1.f);
}

void SoundMgr::PlayBGM(eBGM bgm) {
    if (bgm < eBGM::Track1 || bgm >= eBGM::Max) bgm = eBGM::Track1;
    Audio::Instance().PlayMusic(ClipOf(bgm));
    // A track set while the sound is paused is held at once, until SoundRestart lets it go.
    Audio::Instance().PauseMusic(!_bSoundPlay);
    OnBGMChange.Raise();
}

float SoundMgr::GetBGMLength(eBGM bgm) const {
    return Audio::Instance().Length(ClipOf(bgm));
}

float SoundMgr::GetBGMTime() const {
    return Audio::Instance().MusicPosition();
}

void SoundMgr::CheckBGMFinish() {
    // Without the flag, a pause could be taken for the end of a track.
    if (!_bSoundPlay || Audio::Instance().IsMusicPlaying()) return;
    BGMListData& box = MusicBox();
    box.LastSelectBGM = box.GetNextPlayableBGM();
    PlayBGM(box.LastSelectBGM);
}

void SoundMgr::PlaySFX(eSFX sfx, int cnt, float interval) {
    if (_bSoundPlay) Run(Repeat(eAudio::SFX, "sfx/" + EnumName(sfx), cnt, interval));
}

void SoundMgr::PlayUISFX(eUISFX ui, int cnt, float interval) {
    if (_bSoundPlay) Run(Repeat(eAudio::UI, "ui/" + EnumName(ui), cnt, interval));
}

Routine SoundMgr::Repeat(eAudio type, std::string clip, int cnt, float interval) {
    for (int played = 0; played < cnt; ++played) {
        if (played > 0) co_await Seconds(interval);
        // Asked again each time, since the sound may have been paused during the wait. A turn that
        // falls in a pause is skipped, not put off.
        if (_bSoundPlay) Audio::Instance().PlayEffect(ChannelOf(type), clip);
    }
}

void SoundMgr::SoundPause() {
    _bSoundPlay = false;
    Audio& audio = Audio::Instance();
    audio.PauseMusic(true);
    // Effects are stopped outright; only the music is resumed by SoundRestart.
    audio.Stop(eChannel::World);
    audio.Stop(eChannel::Interface);
}

void SoundMgr::SoundRestart() {
    _bSoundPlay = true;
    Audio::Instance().PauseMusic(false);
}
