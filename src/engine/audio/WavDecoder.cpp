/*
 * Turns the bytes of a WAV file into interleaved 16-bit samples, or reports just their rate,
 * channel count and length. Decoding and inspecting share one chunk walk, which validates the
 * format and returns a view into the caller's bytes; only decoding then allocates and converts. A
 * failure at any step travels up as a one-line message. The conversion does no checking of its
 * own: it relies on the format having passed validation first.
 */
#include "engine/audio/WavDecoder.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

namespace engine {
namespace {

// These bounds also guarantee that the 32-bit rate from the file fits the int it is stored in.
constexpr int kMinSampleRate = 1000;
constexpr int kMaxSampleRate = 384000;
constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
// The tail every KSDATAFORMAT_SUBTYPE GUID shares; its first two bytes are the plain format code.
constexpr std::uint8_t kSubtypeTail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                           0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

// Assembling the value byte by byte reads little-endian data on any host and from any alignment;
// the caller must have checked that the bytes exist.
std::uint16_t U16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
std::uint32_t U32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

// Only for error messages, hence the '?' for unprintable bytes; chunks are matched on their raw
// ids.
std::string ChunkName(const std::uint8_t* id) {
    std::string name;
    for (int i = 0; i < 4; ++i) name += (id[i] >= 0x20 && id[i] < 0x7F) ? static_cast<char>(id[i]) : '?';
    return name;
}

struct Format {
    std::uint16_t code = 0;  // kFormatPcm or kFormatFloat once resolved
    int channels = 0;
    int sampleRate = 0;
    int bits = 0;
    int blockAlign = 0;
};

Result<Format> ParseFormat(std::span<const std::uint8_t> body) {
    if (body.size() < 16) return Failure{"fmt chunk is shorter than 16 bytes"};
    Format f;
    f.code = U16(&body[0]);
    const std::uint32_t channels = U16(&body[2]);
    const std::uint32_t rate = U32(&body[4]);
    const std::uint32_t align = U16(&body[12]);
    const std::uint32_t bits = U16(&body[14]);
    if (f.code == kFormatExtensible) {
        // The sub-format GUID occupies bytes 24 to 39, so both reads below need all 40.
        if (body.size() < 40) return Failure{"extensible fmt chunk is shorter than 40 bytes"};
        if (std::memcmp(&body[26], kSubtypeTail, sizeof kSubtypeTail) != 0)
            return Failure{"extensible fmt chunk has an unknown sub-format"};
        // From here on an extensible file is checked exactly like a plain one with this code.
        f.code = U16(&body[24]);
    }
    if (f.code != kFormatPcm && f.code != kFormatFloat)
        return Failure{"unsupported sample format code " + std::to_string(f.code) + " (PCM or float only)"};
    if (channels != 1 && channels != 2)
        return Failure{std::to_string(channels) + " channels (mono or stereo only)"};
    if (rate < kMinSampleRate || rate > kMaxSampleRate)
        return Failure{"sample rate " + std::to_string(rate) + " Hz is out of range"};
    const bool bitsOk = f.code == kFormatPcm ? (bits == 8 || bits == 16) : bits == 32;
    if (!bitsOk)
        return Failure{std::to_string(bits) + "-bit " + (f.code == kFormatPcm ? "PCM" : "float") +
                       " is unsupported (8/16-bit PCM or 32-bit float)"};
    // For 16-bit stereo this demands 2 * 16 / 8 = 4. With channels and bits already checked,
    // blockAlign is at least 1, so later divisions by it cannot be by zero.
    if (align != channels * bits / 8)
        return Failure{"block alignment " + std::to_string(align) + " does not match " +
                       std::to_string(channels) + " channels of " + std::to_string(bits) + " bits"};
    f.channels = static_cast<int>(channels);
    f.sampleRate = static_cast<int>(rate);
    f.bits = static_cast<int>(bits);
    f.blockAlign = static_cast<int>(align);
    return f;
}

// Full scale is symmetric: 1.0 gives 32767 and -1.0 gives -32767, with louder input clamped. NaN
// is caught first because clamping would not remove it.
std::int16_t FromFloat(float v) {
    if (!(v == v)) return 0;  // NaN
    return static_cast<std::int16_t>(std::lround(std::clamp(v, -1.f, 1.f) * 32767.f));
}

PcmAudio Convert(const Format& f, std::span<const std::uint8_t> data) {
    PcmAudio out;
    out.sampleRate = f.sampleRate;
    out.channels = f.channels;
    // Rounds down, so a partial frame at the end is dropped: 10 bytes of 4-byte frames give 2
    // frames.
    const std::size_t frames = data.size() / static_cast<std::size_t>(f.blockAlign);
    const std::size_t count = frames * static_cast<std::size_t>(f.channels);
    out.samples.resize(count);
    const std::uint8_t* p = data.data();
    for (std::size_t i = 0; i < count; ++i) {
        if (f.bits == 8) {
            // 8-bit WAV samples are unsigned around 128: 0 becomes -32768, 128 becomes 0 and 255
            // becomes 32512.
            out.samples[i] = static_cast<std::int16_t>((p[i] - 128) * 256);
        } else if (f.bits == 16) {
            out.samples[i] = static_cast<std::int16_t>(U16(p + 2 * i));
        } else {
            const std::uint32_t raw = U32(p + 4 * i);
            float v;
            std::memcpy(&v, &raw, sizeof v);
            out.samples[i] = FromFloat(v);
        }
    }
    return out;
}

// The format and the data chunk's bytes.
struct Samples {
    Format format;
    // Not a copy: the caller's bytes must outlive it.
    std::span<const std::uint8_t> data;
};

Result<Samples> FindSamples(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 12) return Failure{"too short for a RIFF header"};
    if (std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return Failure{"not a RIFF/WAVE file"};
    // The RIFF size field is ignored: chunks are walked within the bytes that are really there.
    std::optional<Format> format;
    std::size_t at = 12;
    // A missing pad byte can leave `at` one past the end, so the test is `<`; with `!=` the
    // subtraction below would wrap around.
    while (at < bytes.size()) {
        const std::size_t left = bytes.size() - at;
        if (left < 8) return Failure{std::string("truncated chunk header at byte ") + std::to_string(at)};
        const std::uint8_t* header = bytes.data() + at;
        const std::uint64_t size = U32(header + 4);
        const std::string name = ChunkName(header);
        // Comparing against what is left, known to be at least 8, avoids an overflowing sum and
        // keeps the subspan in range.
        if (size > left - 8)
            return Failure{"chunk '" + name + "' claims " + std::to_string(size) + " bytes but only " +
                           std::to_string(left - 8) + " remain"};
        const auto body = bytes.subspan(at + 8, static_cast<std::size_t>(size));
        // The first fmt chunk wins; a later one is skipped like an unknown chunk.
        if (std::memcmp(header, "fmt ", 4) == 0 && !format) {
            auto parsed = ParseFormat(body);
            if (!parsed) return Failure{parsed.error};
            format = *parsed;
        } else if (std::memcmp(header, "data", 4) == 0) {
            // The walk ends at the first data chunk, so its format must already be known and
            // whatever follows is not examined.
            if (!format) return Failure{"data chunk comes before the fmt chunk"};
            if (body.size() < static_cast<std::size_t>(format->blockAlign))
                return Failure{"data chunk holds no whole sample frame"};
            return Samples{*format, body};
        }
        // Chunks are padded to an even size; a missing final pad byte is tolerated.
        at += 8 + static_cast<std::size_t>(size) + (size & 1);
    }
    return Failure{format ? "no data chunk" : "no fmt chunk"};
}

}  // namespace

Result<PcmAudio> DecodeWav(std::span<const std::uint8_t> bytes) {
    auto found = FindSamples(bytes);
    if (!found) return Failure{found.error};
    return Convert(found->format, found->data);
}

Result<WavInfo> InspectWav(std::span<const std::uint8_t> bytes) {
    auto found = FindSamples(bytes);
    if (!found) return Failure{found.error};
    WavInfo info;
    info.format.sampleRate = found->format.sampleRate;
    info.format.channels = found->format.channels;
    // The same rounding down as in Convert, so this equals the number of frames decoding would
    // yield.
    info.frames =
        static_cast<std::int64_t>(found->data.size() / static_cast<std::size_t>(found->format.blockAlign));
    return info;
}

}  // namespace engine
