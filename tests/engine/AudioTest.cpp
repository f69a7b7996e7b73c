/*
 * Checks the timing, channels and gains of the Audio class, then the levels and lengths of the
 * baked sound files themselves. Most tests play without a sound device and move the clock with
 * RunFor, so a piece of music passes without being heard. One test uses SDL's disk driver instead
 * and judges the mix by the samples recorded. Measure decodes a file on its own, apart from Audio.
 * The SDL variables must be set before an Audio with a device is made.
 */
#include "engine/audio/Audio.h"

#include <gtest/gtest.h>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <thread>
#include <vector>

#include "engine/core/Files.h"
#include "engine/core/Scheduler.h"

namespace {

void RunFor(double seconds) {
    Scheduler::Instance().RunFrames(seconds);
}

// In decibels relative to full scale, where a sample of 1.0 is 0 dB.
struct Levels {
    double PeakDb;
    double MeanDb;
    /// The louder of the first and the last sample: the step from silence when the sound starts or stops.
    double EdgeDb;
};

// Peak and energy are kept as squares and so take 10 times the logarithm, while the edge is a
// plain amplitude and takes 20. A sample of 0.5 gives about -6 dB either way.
Levels Measure(const std::filesystem::path& file) {
    OggVorbis_File ogg{};
    if (ov_fopen(file.c_str(), &ogg) != 0) throw LoadError(file, 0, "not a sound");
    const int speakers = ov_info(&ogg, -1)->channels;
    double peak = 0, energy = 0, count = 0, edge = 0;
    std::vector<double> last(static_cast<std::size_t>(speakers));
    float** samples{};
    for (long read; (read = ov_read_float(&ogg, &samples, 4096, nullptr)) > 0;) {
        // Fixed before the loop over the speakers, since count grows within it and the second
        // speaker's first sample would be missed.
        const bool isStart = count == 0;
        for (int speaker = 0; speaker < speakers; ++speaker) {
            if (isStart) edge = std::max<double>(edge, std::abs(samples[speaker][0]));
            // Overwritten with each block, so the values of the file's last block remain.
            last[speaker] = samples[speaker][read - 1];
            for (long i = 0; i < read; ++i, ++count) {
                const double power = samples[speaker][i] * samples[speaker][i];
                peak = power > peak ? power : peak;
                energy += power;
            }
        }
    }
    ov_clear(&ogg);
    for (const double sample : last) edge = std::max(edge, std::abs(sample));
    // The small addend keeps the logarithm finite when a sound starts and ends on exact silence,
    // giving -180 dB.
    return {10 * std::log10(peak), 10 * std::log10(energy / count), 20 * std::log10(edge + 1e-9)};
}

TEST(Audio, SilentMusicTakesItsTimeWhateverTheTimeScale) {
    Services services;
    Audio audio;
    FrameClock::Instance().TimeScale = 0;
    audio.PlayMusic("music/Track2");
    RunFor(10);
    audio.PauseMusic(true);
    RunFor(5);
    EXPECT_FALSE(audio.IsMusicPlaying());
    // The 5 seconds spent paused do not count.
    EXPECT_FLOAT_EQ(audio.MusicPosition(), 10);

    audio.PauseMusic(false);
    // Stops 0.1 seconds short of the end; the 0.2 run afterwards then pass it by 0.1.
    RunFor(audio.Length("music/Track2") - 10.1);
    EXPECT_TRUE(audio.IsMusicPlaying());
    RunFor(0.2);
    EXPECT_FALSE(audio.IsMusicPlaying());
    EXPECT_EQ(audio.Music(), "music/Track2");
}

TEST(Audio, LoopedMusicWrapsUntilItsOwnChannelIsStopped) {
    Services services;
    Audio audio;
    audio.PlayMusic("music/Track3", true);
    RunFor(audio.Length("music/Track3") + 2);
    audio.Stop(eChannel::World);
    // Stopping another channel leaves the music alone. The position has wrapped to the 2 seconds
    // past the end, and the tolerance is a little more than one frame of 1/60.
    EXPECT_NEAR(audio.MusicPosition(), 2, 0.02);
    audio.Stop(eChannel::Music);
    EXPECT_FALSE(audio.IsMusicPlaying());
}

TEST(Audio, AMissingDeviceIsSilenceButAMissingClipIsAnError) {
    // No driver has this name, so opening the device fails and Audio has to carry on without one.
    setenv("SDL_AUDIODRIVER", "absent", 1);
    Services services;
    Audio audio(Audio::eOutput::Device);
    EXPECT_FALSE(audio.HasDevice());
    audio.PlayEffect(eChannel::Interface, "ui/GetItem");
    audio.PlayEffect(eChannel::Interface, "ui/GetItem");
    EXPECT_EQ(audio.PlayCount("ui/GetItem"), 2);
    EXPECT_THROW(audio.PlayMusic("music/Track10"), LoadError);
    EXPECT_FALSE(audio.IsMusicPlaying());
}

TEST(Audio, ADeviceHearsEachChannelAtItsOwnGain) {
    const std::string recording = testing::TempDir() + "brindlemoor-sound-" + std::to_string(getpid());
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    const auto loudestSample = [&](float musicGain, float worldGain) {
        {
            // Both live in an inner scope, so the device is closed before the recording is read.
            Services services;
            Audio audio(Audio::eOutput::Device);
            EXPECT_TRUE(audio.HasDevice());
            audio.SetGain(eChannel::Music, musicGain);
            audio.SetGain(eChannel::World, worldGain);
            audio.PlayEffect(eChannel::World, "sfx/CardTouch");
            // A short effect played as music: its end is what stops the loop, even when its
            // channel is muted.
            audio.PlayMusic("sfx/CarHoot");
            while (audio.IsMusicPlaying()) {
                // The driver writes the recording on its own thread in real time, so the loop
                // sleeps as well as moving the game's clock.
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
                RunFor(1.0 / 60);
            }
        }
        const std::string bytes = ReadFile(recording);
        std::vector<std::int16_t> samples(bytes.size() / 2);
        std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
        return static_cast<double>(std::ranges::max(samples));
    };
    // Exactly zero, so -80 has to mute a channel: as a mere reduction it would leave about 3 of a
    // full 32767.
    EXPECT_EQ(loudestSample(-80, -80), 0);
    EXPECT_GT(loudestSample(0, -80), 1000);
    // A gain of -6.02 dB is a factor of 0.5, so the loudest sample should halve.
    EXPECT_NEAR(loudestSample(-80, -6.02f) / loudestSample(-80, 0), 0.5, 0.01);
    std::filesystem::remove(recording);
}

TEST(BakedSounds, AreDistinctMatchedInLevelAndNeverClipOrClick) {
    Services services;
    Audio audio;
    // The mean level serves as a fingerprint: two copies of one sound would give the same number,
    // and the second insert would fail.
    std::set<double> seen;
    // The counts are exact, so adding or removing a sound means changing them here.
    for (const auto& [folder, count] : {std::pair{"music", 9u}, {"sfx", 24u}, {"ui", 17u}}) {
        const bool isMusic = folder == std::string("music");
        const auto files = ListFiles(BakedPath("audio") / folder, ".ogg");
        EXPECT_EQ(files.size(), count);
        for (const auto& file : files) {
            SCOPED_TRACE(file);
            const Levels levels = Measure(file);
            const float length = audio.Length((folder / file.stem()).string());
            EXPECT_TRUE(seen.insert(levels.MeanDb).second);
            EXPECT_LT(levels.PeakDb, -1);
            // At -60 dB the step from or to silence is a thousandth of full scale.
            EXPECT_LT(levels.EdgeDb, -60);
            // Music must lie between -26 and -22 dB, the short sounds between -30 and -18.
            EXPECT_NEAR(levels.MeanDb, -24, isMusic ? 2 : 6);
            EXPECT_TRUE(isMusic ? length >= 45 && length <= 90 : length < 2) << length;
        }
    }
}

}  // namespace
