#pragma once
// OpenAL with the OpenAL Soft extensions the mixer uses (loopback rendering, direct channels, the output
// limiter). The browser's OpenAL plays through Web Audio and has none of them: there the names exist so
// that the mixer compiles, no loopback device can be opened (so capture and headless rendering are not
// offered), and the context is asked only for what Web Audio understands (kContextExtensions is false).

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>

#if __has_include(<AL/alext.h>)
#include <AL/alext.h>
#include <AL/efx.h>
inline constexpr bool kContextExtensions = true;
#else
inline constexpr bool kContextExtensions = false;
#define AL_DIRECT_CHANNELS_SOFT 0x1033
#define ALC_FORMAT_CHANNELS_SOFT 0x1990
#define ALC_FORMAT_TYPE_SOFT 0x1991
#define ALC_FLOAT_SOFT 0x1406
#define ALC_STEREO_SOFT 0x1501
#define ALC_HRTF_SOFT 0x1992
#define ALC_OUTPUT_LIMITER_SOFT 0x199A
#define ALC_MAX_AUXILIARY_SENDS 0x20003
inline ALCdevice* alcLoopbackOpenDeviceSOFT(const ALCchar*) {
    return nullptr;
}
inline ALCboolean alcIsRenderFormatSupportedSOFT(ALCdevice*, ALCsizei, ALCenum, ALCenum) {
    return ALC_FALSE;
}
inline void alcRenderSamplesSOFT(ALCdevice*, ALCvoid*, ALCsizei) {}
#endif
