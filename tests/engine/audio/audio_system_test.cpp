/*
 * Plays generated tones through the audio system and mostly judges it by the captured mix: the
 * strength of one frequency over a stretch of time, the pitch heard, the loudness or the exact
 * length. Sounds that overlap are given different frequencies, so one capture can tell them apart.
 * Captured time advances with the frames a test runs, which lets each measurement be placed by
 * adding up frames. A test therefore starts its sources, runs frames, and then reads the capture.
 * Voice sharing, pausing and a closed output are checked through the state of the sources and the
 * count of busy voices.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <vector>

#include "engine/audio/AudioClipCache.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "support/AudioProbe.h"

namespace {

using engine::AudioSource;
using engine::AudioSourceDef;
using engine::AudioSystem;
using testing_support::At;
using testing_support::ToneClip;
using testing_support::ToneLevel;

// 44100 / 60 is a whole number, so frames of this length add up with no rounding.
constexpr int kFrame = 735;  // sample frames in 1/60 s

class AudioSystemTest : public testing_support::AudioFixture {
  protected:
    // Puts a source on a new object in the world. The reference holds until that object is
    // destroyed or the world is cleared. playOnAwake is forced off so that nothing sounds before
    // the test calls Play.
    AudioSource& Source(AudioSourceDef def = {}) {
        def.playOnAwake = false;
        return engine::World::Get().CreateObject("speaker").AddComponent<AudioSource>(def);
    }
};

TEST_F(AudioSystemTest, TwoTonesStartedInOneFrameAreBothCapturedFromTheStart) {
    // The source is given a bare pointer to the clip, so the clip has to stay in scope for as long
    // as it may play.
    auto low = ToneClip(440, 1.0);
    auto high = ToneClip(1250, 1.0);
    Source({.clip = low.get()}).Play();
    Source({.clip = high.get()}).Play();
    Frames(30);

    const engine::PcmAudio mix = Captured();
    ASSERT_EQ(mix.channels, 2);
    ASSERT_EQ(mix.Frames(), 30 * kFrame);
    // A whole number of cycles of both in the first 0.1 s: a tone one frame late would read 0.208.
    for (int channel : {0, 1}) {
        // In 0.1 s there are 44 cycles of 440 Hz and 125 of 1250 Hz, so neither tone leaks into
        // the other's reading. 800 Hz also fits a whole number of times and serves as the control:
        // nothing should be found there.
        EXPECT_NEAR(ToneLevel(mix, 440, 0, At(0.1), channel), 0.25, 0.005);
        EXPECT_NEAR(ToneLevel(mix, 1250, 0, At(0.1), channel), 0.25, 0.005);
        EXPECT_LT(ToneLevel(mix, 800, 0, At(0.1), channel), 0.005);
    }
}

// A clip read from a file is decoded when first uploaded, keeps its samples only until the device has
// them, and reads the file again for the next device: the tone sounds the same on both.
TEST_F(AudioSystemTest, AFileClipLetsItsSamplesGoOnceUploadedAndReadsThemAgainForAnotherDevice) {
    testing_support::WriteWav(dir_ / "tone.wav", testing_support::Tone(440, 1.0));
    const auto cargado = engine::AudioClipCache::Get().Load((dir_ / "tone.wav").string());
    ASSERT_TRUE(cargado.Ok()) << cargado.error;
    const engine::AudioClip* clip = *cargado;
    const std::int64_t frames = clip->Frames();
    EXPECT_EQ(frames, 44100);
    EXPECT_TRUE(clip->Pcm().samples.empty());  // not decoded until a device needs them
    for (const char* capture : {"first.wav", "second.wav"}) {
        SCOPED_TRACE(capture);
        ASSERT_TRUE(
            AudioSystem::Get().Open({.headless = true, .captureFile = (dir_ / capture).string()}).Ok());
        Source({.clip = clip}).Play();
        Frames(12);
        // The samples are gone again although the tone was started and frames have run, and the
        // length is still known without them.
        EXPECT_TRUE(clip->Pcm().samples.empty());
        EXPECT_EQ(clip->Frames(), frames);
        const engine::PcmAudio mix = Captured(capture);
        EXPECT_NEAR(ToneLevel(mix, 440, 0, At(0.2)), 0.25, 0.005);
        // Destroys this round's source before the next device opens, so the second capture holds
        // one tone and not two.
        engine::World::Get().Clear();
    }
}

// A music track another one replaced leaves the device: while a voice plays it, unloading does nothing;
// once stopped it goes, and played again it is read from its file (here rewritten an octave up).
TEST_F(AudioSystemTest, AnUnloadedFileClipIsNeverCutWhilePlayingAndIsReadAgainWhenPlayedNext) {
    testing_support::WriteWav(dir_ / "track.wav", testing_support::Tone(440, 1.0));
    const auto cargado = engine::AudioClipCache::Get().Load((dir_ / "track.wav").string());
    ASSERT_TRUE(cargado.Ok()) << cargado.error;
    const engine::AudioClip* clip = *cargado;
    AudioSource& musica = Source({.clip = clip});
    musica.Play();
    Frames(6);
    // This is at 0.1 s, with the tone still sounding. It plays on to 0.4 s, and the stretch from
    // 0.2 s to 0.4 s shows whether this call cut it.
    AudioSystem::Get().Unload(*clip);
    Frames(18);
    musica.Stop();
    // The file changes before the second Unload, so the pitch heard after 0.4 s tells whether the
    // samples were kept or read anew.
    testing_support::WriteWav(dir_ / "track.wav", testing_support::Tone(880, 1.0));
    AudioSystem::Get().Unload(*clip);
    musica.Play();
    Frames(18);

    const engine::PcmAudio mix = Captured();
    EXPECT_NEAR(ToneLevel(mix, 440, At(0.2), At(0.4)), 0.25, 0.005) << "cut while it played";
    EXPECT_NEAR(ToneLevel(mix, 880, At(0.5), At(0.7)), 0.25, 0.005) << "not read again";
    EXPECT_LT(ToneLevel(mix, 440, At(0.5), At(0.7)), 0.005);
}

TEST_F(AudioSystemTest, GroupVolumesAreExactAndMinus80DecibelsIsSilent) {
    engine::AudioMixer mixer;
    engine::AudioMixerGroup& music = mixer.AddGroup("Music");
    engine::AudioMixerGroup& effects = mixer.AddGroup("Effects");
    auto tone = ToneClip(500, 1.0);
    auto other = ToneClip(1500, 1.0);
    AudioSource& probe = Source({.clip = tone.get(), .output = &effects});
    AudioSource& reference = Source({.clip = other.get(), .loop = true, .output = &music});
    reference.Play();
    // Gain is 10^(dB/20): 0 dB is 1, -6.0206 dB is one half and -20 dB is a tenth, so a tone of
    // 0.25 should read 0.25, 0.125 and 0.025. At -80 dB the formula alone would leave 0.000025,
    // but exactly 0 is expected.
    const float levels[] = {0.f, -6.0206f, -20.f, -80.f};
    for (float db : levels) {
        effects.SetVolumeDecibels(db);
        // Starts the tone over for each level. A pass of 0.1 s holds 50 whole cycles of 500 Hz, so
        // each stretch can be measured on its own.
        probe.Play();
        Frames(6);  // 0.1 s
    }
    const engine::PcmAudio mix = Captured();
    for (int i = 0; i < 4; ++i) {
        const double from = 0.1 * i;
        const double expected = 0.25 * std::pow(10.0, levels[i] / 20.0) * (levels[i] <= -80.f ? 0.0 : 1.0);
        EXPECT_NEAR(ToneLevel(mix, 500, At(from), At(from + 0.1)), expected, 0.002) << levels[i] << " dB";
        EXPECT_NEAR(ToneLevel(mix, 1500, At(from), At(from + 0.1)), 0.25, 0.002) << "other group";
    }
    // Silent means digital silence, not a faint tone: only the other group's sine remains.
    const double lastRms = testing_support::Rms(mix, At(0.3), At(0.4));
    // The RMS of a sine is its amplitude divided by the square root of 2, here about 0.177.
    // Anything left of the muted tone would raise it.
    EXPECT_NEAR(lastRms, 0.25 / std::numbers::sqrt2, 0.001);
}

TEST_F(AudioSystemTest, GroupPitchChangedWhilePlayingChangesTheHeardFrequency) {
    engine::AudioMixer mixer;
    engine::AudioMixerGroup& effects = mixer.AddGroup("Effects");
    mixer.ExposeParameter("EffectsPitch", effects, engine::MixerControl::Pitch);
    // 0.1 s holds exactly 100 cycles, so the loop adds no jump that would count as an extra zero
    // crossing.
    auto tone = ToneClip(1000, 0.1);
    AudioSource& source = Source({.clip = tone.get(), .loop = true, .output = &effects});
    source.Play();
    Frames(15);
    ASSERT_TRUE(mixer.SetFloat("EffectsPitch", 0.5f));
    Frames(15);
    source.SetPitch(1.5f);  // the source's own pitch multiplies the group's
    Frames(15);
    EXPECT_TRUE(source.IsPlaying());

    const engine::PcmAudio mix = Captured();
    using testing_support::ZeroCrossingFrequency;
    // The changes fall at 0.25 s and 0.5 s, and each window starts 0.02 s after one. The pitches
    // multiply: 1000 Hz, then 1000 × 0.5 = 500 Hz, then 1000 × 0.5 × 1.5 = 750 Hz.
    EXPECT_NEAR(ZeroCrossingFrequency(mix, At(0.02), At(0.25)), 1000.0, 2.0);
    EXPECT_NEAR(ZeroCrossingFrequency(mix, At(0.27), At(0.5)), 500.0, 2.0);
    EXPECT_NEAR(ZeroCrossingFrequency(mix, At(0.52), At(0.75)), 750.0, 2.0);
}

TEST_F(AudioSystemTest, OneShotsOverlapEachOtherAndTheMainClip) {
    auto a = ToneClip(440, 0.5);
    auto b = ToneClip(1100, 0.5);
    auto main = ToneClip(1760, 0.5);
    AudioSource& source = Source({.clip = main.get()});
    source.PlayOneShot(a.get());
    Frames(6);
    source.PlayOneShot(b.get(), 0.5f);
    source.Play();  // starting the main clip cuts no one-shot
    Frames(6);
    // Two one-shots and the main clip, each on its own voice.
    EXPECT_EQ(AudioSystem::Get().BusyVoices(), 3);
    EXPECT_TRUE(source.IsPlaying());
    Frames(30);
    // By now 0.7 s have passed. The last two tones began at 0.1 s and ended at 0.6 s, so no voice
    // should be left busy.
    AudioSystem::Get().SyncVoices();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(AudioSystem::Get().BusyVoices(), 0);

    const engine::PcmAudio mix = Captured();
    EXPECT_NEAR(ToneLevel(mix, 440, At(0.1), At(0.2)), 0.25, 0.005);
    // Half the tone's 0.25, from the volume of 0.5 given to this one-shot alone; the other two
    // stay at full level.
    EXPECT_NEAR(ToneLevel(mix, 1100, At(0.1), At(0.2)), 0.125, 0.005);
    EXPECT_NEAR(ToneLevel(mix, 1760, At(0.1), At(0.2)), 0.25, 0.005);
}

TEST_F(AudioSystemTest, ALoopRunsPastTheClipEndWithoutASeam) {
    auto loop = ToneClip(500, 0.1);  // exactly 50 cycles
    auto once = ToneClip(1500, 0.1);
    AudioSource& looping = Source({.clip = loop.get(), .loop = true});
    AudioSource& single = Source({.clip = once.get()});
    looping.Play();
    single.Play();
    Frames(21);  // 3.5 passes
    EXPECT_TRUE(looping.IsPlaying());
    EXPECT_FALSE(single.IsPlaying());
    // 21 frames are 0.35 s. After three whole passes of 0.1 s the position is 0.05 s into the
    // fourth: it counts within the clip, not from the start of playback.
    EXPECT_NEAR(looping.PlaybackTime(), 0.05, 0.001);

    const engine::PcmAudio mix = Captured();
    // Sample by sample the output is the ideal sine, across every wrap of the loop.
    double worst = 0.0;
    // Begins at 0.1 s because the single tone sounds until then. The ideal sine can run on from
    // sample 0 across each wrap because a pass is a whole number of cycles.
    for (std::int64_t i = At(0.1); i < mix.Frames(); ++i) {
        const double ideal =
            0.25 * std::sin(2.0 * std::numbers::pi * 500.0 * static_cast<double>(i) / 44100.0);
        // Samples are interleaved in pairs, so index 2 * i is the first channel. Dividing by 32768
        // brings them to the range -1 to 1, and the allowed error is three steps of 16 bits.
        worst = std::max(worst, std::abs(mix.samples[static_cast<std::size_t>(2 * i)] / 32768.0 - ideal));
    }
    EXPECT_LT(worst, 3.0 / 32768.0);
}

TEST_F(AudioSystemTest, LoudOverlapsAreLimitedInsteadOfClipped) {
    // The vector may move its pointers as it grows, but the clips stay where they are, so the
    // addresses given to the sources remain good.
    std::vector<std::unique_ptr<engine::AudioClip>> tones;
    for (double hz : {300.0, 470.0, 610.0, 830.0}) {
        tones.push_back(ToneClip(hz, 1.0, 0.45f));  // together up to 1.8 times full scale
        Source({.clip = tones.back().get()}).Play();
    }
    Frames(30);
    const engine::PcmAudio mix = Captured();
    std::int64_t atFullScale = 0;
    for (std::int16_t v : mix.samples) atFullScale += (v >= 32767 || v <= -32767);
    // 30 frames of two channels are 44100 samples, so fewer than 44 may touch full scale. Plain
    // clipping of such a sum would flatten many more.
    EXPECT_LT(atFullScale, static_cast<std::int64_t>(mix.samples.size() / 1000));
    EXPECT_GT(ToneLevel(mix, 610, At(0.2), At(0.5)), 0.2);  // quieter, still there
}

TEST_F(AudioSystemTest, BusyPoolStealsTheLeastImportantOldestVoice) {
    auto clip = ToneClip(440, 2.0);
    // A lower number is more important: this 100 outranks the effects at 128, the later sound at
    // 200 must give way to both, and the one at 0 goes before them.
    AudioSource& music = Source({.clip = clip.get(), .priority = 100});
    AudioSource& effects = Source({.priority = 128});
    music.Play();
    // Together with the music this asks for one voice more than the pool has. The last one-shot
    // must take its voice from another one-shot, not from the music.
    for (int i = 0; i < AudioSystem::kVoiceCount; ++i) effects.PlayOneShot(clip.get());
    Frames(1);
    EXPECT_EQ(AudioSystem::Get().BusyVoices(), AudioSystem::kVoiceCount);
    EXPECT_TRUE(music.IsPlaying()) << "a more important voice was stolen";

    AudioSource& minor = Source({.clip = clip.get(), .priority = 200});
    minor.Play();
    EXPECT_FALSE(minor.IsPlaying()) << "a less important sound took a voice";

    AudioSource& urgent = Source({.clip = clip.get(), .priority = 0});
    // The pool is still full, so this takes a voice from one of the effects, and the music plays
    // on.
    urgent.Play();
    EXPECT_TRUE(urgent.IsPlaying());
    EXPECT_TRUE(music.IsPlaying());
}

TEST_F(AudioSystemTest, PauseDisableAndDestroyActOnEverythingTheSourcePlays) {
    auto clip = ToneClip(440, 1.0);
    AudioSource& source = Source({.clip = clip.get()});
    source.Play();
    source.PlayOneShot(clip.get());
    Frames(6);
    source.Pause();
    // Read straight after the pause. Six more frames must leave it where it is.
    const double held = source.PlaybackTime();
    Frames(6);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_DOUBLE_EQ(source.PlaybackTime(), held);
    source.UnPause();
    Frames(6);
    // 0.1 s before the pause and 0.1 s after it; the 0.1 s spent paused does not count.
    EXPECT_NEAR(source.PlaybackTime(), 0.2, 0.002);

    source.gameObject().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    EXPECT_FALSE(source.IsPlaying()) << "an inactive source played";
    source.gameObject().SetActive(true);

    // Source() turned this off, so it is set before the component is enabled again: enabling is
    // what starts the clip.
    source.SetPlayOnAwake(true);
    source.SetEnabled(false);
    source.SetEnabled(true);  // play on enable
    EXPECT_TRUE(source.IsPlaying());
    // Destroyed while it plays, with no frame run afterwards, so the voices must be free at once.
    engine::World::Get().DestroyImmediate(source.gameObject());
    EXPECT_EQ(AudioSystem::Get().BusyVoices(), 0);
}

TEST_F(AudioSystemTest, CaptureLengthFollowsTheFrameTimesToTheSample) {
    Frames(7, 1.f / 30.f);
    Frames(3, 0.0123f);
    const engine::PcmAudio mix = Captured();
    // Seven frames make 10290 samples and the other three 1627.29, so the total rounds to 11917.
    // Each short frame is 542.43 samples; rounding them one by one would give 1626 for the three
    // and lose a sample.
    EXPECT_EQ(mix.Frames(), std::llround((7.0 / 30.0 + 3 * 0.0123) * 44100));
    EXPECT_EQ(mix.Frames(), AudioSystem::Get().RenderedFrames());
}

// Uses the general engine fixture because the test opens the output itself, with default settings
// and no capture file.
class AudioOutputs : public testing_support::EngineFixture {};

TEST_F(AudioOutputs, WindowWithoutSoundDeviceRunsSilentAndClosedOutputIsHarmless) {
    auto clip = ToneClip(440, 0.05);
    {
        AudioSystem& audio = AudioSystem::Get();
        ASSERT_TRUE(audio.Open({}));
        // The machine may or may not have a sound device. Both are accepted, as long as opening
        // ends with some output, even a silent one.
        ASSERT_NE(audio.Output(), engine::AudioOutput::None);
        // Capture is refused on this output, and the check at the end makes sure that no file was
        // left behind by the attempt.
        EXPECT_FALSE(audio.StartCapture("never.wav"));
        AudioSource& source = engine::World::Get().CreateObject("s").AddComponent<AudioSource>(
            AudioSourceDef{.clip = clip.get()});  // plays on awake
        EXPECT_TRUE(source.IsPlaying());
        // Checked for the silent output only, where six frames, 0.1 s, outlast the clip of 0.05 s.
        if (audio.Output() == engine::AudioOutput::Silent) {
            Frames(6);
            EXPECT_FALSE(source.IsPlaying()) << "silent output must still let sounds end";
        }
        // Closing ends the sound, but the source itself lives on, so its later Play and
        // PlayOneShot calls must do nothing.
        EXPECT_TRUE(audio.Close());
        EXPECT_FALSE(source.IsPlaying());
        source.Play();
        source.PlayOneShot(clip.get());
        EXPECT_FALSE(source.IsPlaying());
        EXPECT_EQ(audio.Output(), engine::AudioOutput::None);
    }
    EXPECT_FALSE(std::filesystem::exists("never.wav"));
}

}  // namespace
