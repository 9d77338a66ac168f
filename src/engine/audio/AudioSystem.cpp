#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>
#if !defined(__ANDROID__) && !defined(__EMSCRIPTEN__)
#include <dlfcn.h>
#endif

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/OpenAlExtensions.h"
#include "engine/audio/WavWriter.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// Frames mixed per render call; a 1/60 s frame (735 frames) is one call.
constexpr int kRenderChunk = 1024;
// Lets a one-shot's volume scale and a group's +20 dB go above a gain of 1.
constexpr float kMaxVoiceGain = 10.f;

struct Voice {
    ALuint source = 0;
    const AudioSource* owner = nullptr;  // nullptr: free; identity only, read through `live`
    ComponentHandle live;                // the owner while it exists
    bool oneShot = false;
    float volumeScale = 1.f;
    float pitch = 1.f;  // a one-shot's own pitch, fixed when fired
    int priority = 128;
    std::uint64_t serial = 0;  // start order: among equals the oldest is stolen first
};

ALint SourceState(ALuint source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

}  // namespace

struct AudioSystem::State {
    AudioOutput output = AudioOutput::None;
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    std::array<Voice, kVoiceCount> voices{};
    int voiceCount = 0;
    std::vector<ALuint> buffers;       // every buffer uploaded to this device
    std::vector<std::int16_t> stereo;  // scratch: a mono clip widened to stereo for upload
    std::vector<float> mix = std::vector<float>(kRenderChunk * kChannels);
    WavWriter capture;
    double renderedSeconds = 0.0;
    std::int64_t renderedFrames = 0;
    float masterGain = 1.f;
    std::uint64_t serial = 0;
    unsigned epoch = 0;  // which device the clips' uploaded copies belong to
    int hook = 0;
    int latency = 0;      // output lag of the loopback device, in sample frames
    int captureSkip = 0;  // lagging frames still to drop from the capture

    bool OpenDefaultDevice();
    bool OpenLoopbackDevice();
    bool CreateContext(const ALCint* attrs);
    int MeasureLatency();
    void RenderFrames(std::int64_t frames);
    void CreateVoices();
    void ReleaseDevice();
    ALuint BufferFor(const AudioClip& clip);
    Voice* Acquire(int priority);
    void Apply(Voice& v) const;
    void Free(Voice& v);
};

AudioSystem& AudioSystem::Get() {
    static AudioSystem* const system = new AudioSystem;
    return *system;
}

AudioSystem::AudioSystem() : state_(std::make_unique<State>()) {}
AudioSystem::~AudioSystem() = default;

namespace {

#if !defined(__ANDROID__) && !defined(__EMSCRIPTEN__)
void QuietAlsaHandler(const char*, int, const char*, int, const char*, ...) {}
#endif

// A machine without a sound card is told so by the game in one line (the caller's), not by the audio
// libraries: OpenAL's log is off unless ALSOFT_LOGLEVEL asks for it, and ALSA, which OpenAL loads for
// its backend, gets an error handler that prints nothing.
void QuietAudioLibraries() {
    setenv("ALSOFT_LOGLEVEL", "0", 0);
#if !defined(__ANDROID__) && !defined(__EMSCRIPTEN__)
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    static void* const alsa = dlopen("libasound.so.2", RTLD_LAZY);  // kept: OpenAL shares it
    if (!alsa) return;
    if (auto* setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler")))
        setHandler(QuietAlsaHandler);
#endif
}

}  // namespace

bool AudioSystem::State::OpenDefaultDevice() {
    QuietAudioLibraries();
    device = alcOpenDevice(nullptr);
    if (!device) return false;
    if (!kContextExtensions) {
        const ALCint plain[] = {ALC_FREQUENCY, kSampleRate, 0};
        return CreateContext(plain);
    }
    // clang-format off
    const ALCint attrs[] = {
        ALC_FREQUENCY, kSampleRate,
        ALC_HRTF_SOFT, ALC_FALSE,
        ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE,
        ALC_STEREO_SOURCES, kVoiceCount,
        ALC_MAX_AUXILIARY_SENDS, 0,
        0};
    // clang-format on
    return CreateContext(attrs);
}

bool AudioSystem::State::OpenLoopbackDevice() {
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return false;
    device = alcLoopbackOpenDeviceSOFT(nullptr);
    if (!device) return false;
    if (!alcIsRenderFormatSupportedSOFT(device, kSampleRate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT)) {
        ReleaseDevice();
        return false;
    }
    // The limiter keeps overlapping sounds from clipping, as on a sound device.
    // clang-format off
    const ALCint attrs[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
        ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
        ALC_FREQUENCY, kSampleRate,
        ALC_HRTF_SOFT, ALC_FALSE,
        ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE,
        ALC_STEREO_SOURCES, kVoiceCount,
        ALC_MAX_AUXILIARY_SENDS, 0,
        0};
    // clang-format on
    if (!CreateContext(attrs)) return false;
    latency = MeasureLatency();
    return true;
}

bool AudioSystem::State::CreateContext(const ALCint* attrs) {
    context = alcCreateContext(device, attrs);
    if (context && alcMakeContextCurrent(context)) {
        alListenerf(AL_GAIN, masterGain);
        return true;
    }
    ReleaseDevice();
    return false;
}

// The limiter looks ahead, so the output lags the mix by a fixed number of samples. Rendering one
// impulse tells how many; the capture skips that many, so that it is sample-exact against the game's
// clock (sounds started before the first frame begin at sample 0).
int AudioSystem::State::MeasureLatency() {
    const std::int16_t impulse[2] = {16384, 16384};
    ALuint buffer = 0, source = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_STEREO16, impulse, sizeof impulse, kSampleRate);
    alGenSources(1, &source);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    alSourcePlay(source);
    int found = -1;
    for (int at = 0; at < kSampleRate / 10 && found < 0; at += kRenderChunk) {
        alcRenderSamplesSOFT(device, mix.data(), kRenderChunk);
        for (int i = 0; i < kRenderChunk && found < 0; ++i)
            if (mix[static_cast<std::size_t>(2 * i)] != 0.f) found = at + i;
    }
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, 0);
    alDeleteSources(1, &source);
    alDeleteBuffers(1, &buffer);
    return std::max(found, 0);
}

void AudioSystem::State::CreateVoices() {
    const bool direct = alIsExtensionPresent("AL_SOFT_direct_channels");
    voiceCount = 0;
    for (Voice& v : voices) {
        v = Voice{};
        alGetError();
        alGenSources(1, &v.source);
        if (alGetError() != AL_NO_ERROR) break;
        // 2D sound: every buffer is stereo and goes straight to the left and right outputs.
        alSourcei(v.source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(v.source, AL_POSITION, 0.f, 0.f, 0.f);
        alSourcef(v.source, AL_ROLLOFF_FACTOR, 0.f);
        alSourcef(v.source, AL_MAX_GAIN, kMaxVoiceGain);
        if (direct) alSourcei(v.source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        ++voiceCount;
    }
}

void AudioSystem::State::ReleaseDevice() {
    for (int i = 0; i < voiceCount; ++i) {
        alSourceStop(voices[i].source);
        alSourcei(voices[i].source, AL_BUFFER, 0);
        alDeleteSources(1, &voices[i].source);
        voices[i] = Voice{};
    }
    voiceCount = 0;
    if (!buffers.empty()) alDeleteBuffers(static_cast<ALsizei>(buffers.size()), buffers.data());
    buffers.clear();
    if (context) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
    }
    if (device) alcCloseDevice(device);
    context = nullptr;
    device = nullptr;
    output = AudioOutput::None;
}

ALuint AudioSystem::State::BufferFor(const AudioClip& clip) {
    if (clip.deviceEpoch_ == epoch && clip.deviceBuffer_ != 0) return clip.deviceBuffer_;
    if (clip.pcm_.samples.empty() && !clip.file_.empty()) {  // an earlier device had them
        auto again = AudioClip::LoadFile(clip.file_);
        if (!again || (*again)->Frames() != clip.Frames() || (*again)->pcm_.channels != clip.pcm_.channels ||
            (*again)->pcm_.sampleRate != clip.pcm_.sampleRate)
            return 0;  // the file changed since: better silent than some other sound
        clip.pcm_ = std::move((*again)->pcm_);
    }
    const PcmAudio& pcm = clip.Pcm();
    // Mono is widened to stereo so that it plays at full level on both sides (OpenAL would pan it).
    const std::int16_t* data = pcm.samples.data();
    std::size_t count = pcm.samples.size();
    if (pcm.channels == 1) {
        stereo.resize(2 * count);
        for (std::size_t i = 0; i < count; ++i) stereo[2 * i] = stereo[2 * i + 1] = pcm.samples[i];
        data = stereo.data();
        count *= 2;
    }
    ALuint buffer = 0;
    alGetError();
    alGenBuffers(1, &buffer);
    if (alGetError() != AL_NO_ERROR) return 0;
    alBufferData(buffer, AL_FORMAT_STEREO16, data, static_cast<ALsizei>(count * sizeof(std::int16_t)),
                 pcm.sampleRate);
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &buffer);
        return 0;
    }
    // Uploads happen as clips are first played; the widened copy is not kept for the next one, nor
    // the clip's own samples when its file can give them again.
    std::vector<std::int16_t>().swap(stereo);
    if (!clip.file_.empty()) std::vector<std::int16_t>().swap(clip.pcm_.samples);
    buffers.push_back(buffer);
    clip.deviceBuffer_ = buffer;
    clip.deviceEpoch_ = epoch;
    return buffer;
}

Voice* AudioSystem::State::Acquire(int priority) {
    Voice* victim = nullptr;
    for (int i = 0; i < voiceCount; ++i) {
        Voice& v = voices[i];
        if (v.owner && SourceState(v.source) == AL_STOPPED) Free(v);
        if (!v.owner) return &v;
        const bool candidate = v.priority >= priority;
        if (candidate && (!victim || v.priority > victim->priority ||
                          (v.priority == victim->priority && v.serial < victim->serial)))
            victim = &v;
    }
    if (victim) Free(*victim);
    return victim;
}

void AudioSystem::State::Apply(Voice& v) const {
    const AudioSource& s = *v.owner;
    const AudioMixerGroup* group = s.Output();
    const float groupGain = group ? group->Gain() : 1.f;
    const float groupPitch = group ? group->Pitch() : 1.f;
    const float pitch = (v.oneShot ? v.pitch : s.Pitch()) * groupPitch;
    alSourcef(v.source, AL_GAIN, std::min(s.Volume() * v.volumeScale * groupGain, kMaxVoiceGain));
    alSourcef(v.source, AL_PITCH, std::clamp(pitch, AudioMixerGroup::kMinPitch, AudioMixerGroup::kMaxPitch));
    if (!v.oneShot) alSourcei(v.source, AL_LOOPING, s.Looping() ? AL_TRUE : AL_FALSE);
}

void AudioSystem::State::Free(Voice& v) {
    alSourceStop(v.source);
    alSourcei(v.source, AL_BUFFER, 0);
    const ALuint source = v.source;
    v = Voice{};
    v.source = source;
}

Result<> AudioSystem::Open(const AudioSettings& settings) {
    (void)Close();  // reopening: an earlier capture's outcome was for whoever closed it to read
    State& s = *state_;
    static unsigned epochs = 0;
    s.epoch = ++epochs;
    s.masterGain = settings.masterGain >= 0.f ? settings.masterGain : 0.f;
    // The loopback device needs no backend: OpenAL is limited to its null output, so a headless run
    // starts no sound-server client (which would also create its folders in HOME).
    if (settings.headless) setenv("ALSOFT_DRIVERS", "null", 1);
    if (!settings.headless && s.OpenDefaultDevice()) s.output = AudioOutput::Device;
    if (s.output == AudioOutput::None && s.OpenLoopbackDevice())
        s.output = settings.headless ? AudioOutput::Loopback : AudioOutput::Silent;
    s.CreateVoices();
    s.renderedSeconds = 0.0;
    s.renderedFrames = 0;
    s.hook = Loop::Get().AddHook(Stage::Render, [this] {
        SyncVoices();
        Render(Time::UnscaledDeltaTime());
    });
    if (!settings.captureFile.empty()) return StartCapture(settings.captureFile);
    return {};
}

Result<> AudioSystem::Close() {
    State& s = *state_;
    if (s.hook) Loop::Get().RemoveHook(s.hook);
    s.hook = 0;
    Result<> finished = FinishCapture();
    s.ReleaseDevice();
    return finished;
}

AudioOutput AudioSystem::Output() const {
    return state_->output;
}

void AudioSystem::SyncVoices() {
    State& s = *state_;
    for (int i = 0; i < s.voiceCount; ++i) {
        Voice& v = s.voices[i];
        if (!v.owner) continue;
        if (SourceState(v.source) == AL_STOPPED ||
            !World::Get().Resolve(v.live))  // done, or its source is gone
            s.Free(v);
        else
            s.Apply(v);
    }
}

void AudioSystem::Render(double seconds) {
    State& s = *state_;
    if (s.output != AudioOutput::Loopback && s.output != AudioOutput::Silent) return;
    if (!(seconds > 0.0)) return;
    s.renderedSeconds += seconds;
    const auto target = static_cast<std::int64_t>(s.renderedSeconds * kSampleRate + 0.5);
    if (target <= s.renderedFrames) return;
    s.RenderFrames(target - s.renderedFrames);
    s.renderedFrames = target;
}

void AudioSystem::State::RenderFrames(std::int64_t frames) {
    while (frames > 0) {
        const int n = static_cast<int>(std::min<std::int64_t>(kRenderChunk, frames));
        alcRenderSamplesSOFT(device, mix.data(), n);
        if (capture.IsOpen()) {
            const int skip = std::min(n, captureSkip);
            captureSkip -= skip;
            capture.Write({mix.data() + static_cast<std::size_t>(skip) * kChannels,
                           static_cast<std::size_t>(n - skip) * kChannels});
        }
        frames -= n;
    }
}

std::int64_t AudioSystem::RenderedFrames() const {
    return state_->renderedFrames;
}

Result<> AudioSystem::StartCapture(const std::string& path) {
    State& s = *state_;
    if (s.output != AudioOutput::Loopback) return {"cannot capture audio into '" + path + "': not headless"};
    s.captureSkip = s.latency;
    return s.capture.Open(path, kSampleRate, kChannels);
}

Result<> AudioSystem::FinishCapture() {
    State& s = *state_;
    // What is still in the limiter's look-ahead completes the capture to the length of the run.
    if (s.capture.IsOpen()) s.RenderFrames(s.latency);
    return s.capture.Finish();
}

int AudioSystem::BusyVoices() const {
    int busy = 0;
    for (int i = 0; i < state_->voiceCount; ++i)
        if (state_->voices[i].owner && SourceState(state_->voices[i].source) != AL_STOPPED) ++busy;
    return busy;
}

void AudioSystem::PlayVoice(const AudioSource& owner, const AudioClip& clip, bool oneShot,
                            float volumeScale) {
    State& s = *state_;
    if (s.output == AudioOutput::None) return;
    Voice* voice = nullptr;
    if (!oneShot)  // the clip restarts on the voice it already has
        for (int i = 0; i < s.voiceCount && !voice; ++i)
            if (s.voices[i].owner == &owner && !s.voices[i].oneShot) voice = &s.voices[i];
    if (voice)
        s.Free(*voice);
    else
        voice = s.Acquire(owner.Priority());
    if (!voice) return;
    const ALuint buffer = s.BufferFor(clip);
    if (!buffer) return;
    voice->owner = &owner;
    voice->live = owner.Handle();
    voice->oneShot = oneShot;
    voice->volumeScale = volumeScale;
    voice->pitch = owner.Pitch();
    voice->priority = owner.Priority();
    voice->serial = ++s.serial;
    alSourcei(voice->source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(voice->source, AL_LOOPING, AL_FALSE);
    s.Apply(*voice);
    alSourcePlay(voice->source);
}

void AudioSystem::Unload(const AudioClip& clip) {
    State& s = *state_;
    const ALuint buffer = clip.deviceBuffer_;
    if (clip.file_.empty() || clip.deviceEpoch_ != s.epoch || buffer == 0) return;
    for (int i = 0; i < s.voiceCount; ++i) {
        ALint held = 0;
        alGetSourcei(s.voices[i].source, AL_BUFFER, &held);
        if (static_cast<ALuint>(held) == buffer) return;
    }
    alDeleteBuffers(1, &buffer);
    s.buffers.erase(std::remove(s.buffers.begin(), s.buffers.end(), buffer), s.buffers.end());
    clip.deviceBuffer_ = 0;
}

void AudioSystem::StopVoices(const AudioSource& owner) {
    State& s = *state_;
    for (int i = 0; i < s.voiceCount; ++i)
        if (s.voices[i].owner == &owner) s.Free(s.voices[i]);
}

void AudioSystem::PauseVoices(const AudioSource& owner, bool paused) {
    State& s = *state_;
    for (int i = 0; i < s.voiceCount; ++i) {
        const Voice& v = s.voices[i];
        if (v.owner != &owner) continue;
        const ALint state = SourceState(v.source);
        if (paused && state == AL_PLAYING) alSourcePause(v.source);
        if (!paused && state == AL_PAUSED) alSourcePlay(v.source);
    }
}

bool AudioSystem::IsPlaying(const AudioSource& owner) const {
    const State& s = *state_;
    for (int i = 0; i < s.voiceCount; ++i)
        if (s.voices[i].owner == &owner && SourceState(s.voices[i].source) == AL_PLAYING) return true;
    return false;
}

double AudioSystem::PlaybackTime(const AudioSource& owner) const {
    const State& s = *state_;
    for (int i = 0; i < s.voiceCount; ++i) {
        const Voice& v = s.voices[i];
        if (v.owner != &owner || v.oneShot || SourceState(v.source) == AL_STOPPED) continue;
        ALfloat seconds = 0.f;
        alGetSourcef(v.source, AL_SEC_OFFSET, &seconds);
        return seconds;
    }
    return 0.0;
}

}  // namespace engine
