/*
 * Converts signals to 16-bit samples, lays them out as a WAV byte vector, and parses such bytes
 * back. Encoding and decoding work purely in memory; WriteFileBytes and ReadFileBytes do the disk
 * access. The Put and Get helpers fix the byte order as little-endian whatever the host, so both
 * directions must keep using them.
 */
#include "Wav.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

namespace synth {

namespace {

void Put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(std::uint8_t(v & 0xFF));
    out.push_back(std::uint8_t((v >> 8) & 0xFF));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

void PutTag(std::vector<std::uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(std::uint8_t(tag[i]));
}

// Does no bounds check of its own: the caller must know that at + 1 is inside b. Get32 and TagAt
// likewise need four bytes.
std::uint32_t Get16(const std::vector<std::uint8_t>& b, std::size_t at) {
    return std::uint32_t(b[at]) | std::uint32_t(b[at + 1]) << 8;
}

std::uint32_t Get32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return Get16(b, at) | Get16(b, at + 2) << 16;
}

bool TagAt(const std::vector<std::uint8_t>& b, std::size_t at, const char* tag) {
    return std::memcmp(b.data() + at, tag, 4) == 0;
}

}  // namespace

Pcm Quantise(const Signal& signal) {
    Pcm pcm;
    pcm.rate = signal.rate;
    pcm.samples.reserve(signal.samples.size());
    for (float x : signal.samples) {
        // Scaling by 32767 keeps the range symmetric: -1.0 becomes -32767, and -32768 is never
        // produced. 0.5 gives 16383.5, which rounds to 16384.
        const double v = std::clamp(std::round(double(x) * 32767.0), -32767.0, 32767.0);
        pcm.samples.push_back(std::int16_t(v));
    }
    return pcm;
}

std::vector<std::uint8_t> EncodeWav(const Pcm& pcm) {
    const auto dataBytes = std::uint32_t(pcm.samples.size() * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field: 44 header bytes minus 8 is 36.
    Put32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 1);  // mono
    Put32(out, std::uint32_t(pcm.rate));
    // Bytes per second, at two bytes per mono sample: 44100 gives 88200.
    Put32(out, std::uint32_t(pcm.rate) * 2);
    Put16(out, 2);
    Put16(out, 16);
    PutTag(out, "data");
    Put32(out, dataBytes);
    for (std::int16_t s : pcm.samples) Put16(out, std::uint16_t(s));
    return out;
}

std::optional<Pcm> DecodeWav(const std::vector<std::uint8_t>& b) {
    if (b.size() < 12 || !TagAt(b, 0, "RIFF") || !TagAt(b, 8, "WAVE")) return std::nullopt;
    Pcm pcm;
    bool haveFormat = false;
    std::size_t at = 12;
    while (at + 8 <= b.size()) {
        const std::uint32_t size = Get32(b, at + 4);
        const std::size_t body = at + 8;
        // The loop condition ensures body <= b.size(), so this subtraction can't wrap; comparing
        // this way also avoids overflow in body + size.
        if (size > b.size() - body) return std::nullopt;
        if (TagAt(b, at, "fmt ")) {
            // The size test must come first, because it keeps the read at body + 14 inside the
            // chunk.
            if (size < 16 || Get16(b, body) != 1 || Get16(b, body + 2) != 1 || Get16(b, body + 14) != 16) {
                return std::nullopt;
            }
            pcm.rate = int(Get32(b, body + 4));
            haveFormat = pcm.rate > 0;
        } else if (TagAt(b, at, "data")) {
            // The format has to come before the data, and an odd byte count can't be whole 16-bit
            // samples.
            if (!haveFormat || size % 2 != 0) return std::nullopt;
            pcm.samples.resize(size / 2);
            for (std::size_t i = 0; i < pcm.samples.size(); ++i) {
                pcm.samples[i] = std::int16_t(std::uint16_t(Get16(b, body + 2 * i)));
            }
            return pcm;
        }
        // A 5-byte chunk takes 6 bytes. If the last chunk lacks its padding, at passes the end and
        // the loop stops.
        at = body + size + (size & 1);  // chunks are padded to even sizes
    }
    return std::nullopt;
}

bool WriteFileBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return bool(f);
}

std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    if (!f) return std::nullopt;
    // The extra parentheses round the first argument stop this line from being parsed as a
    // function declaration.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    return bytes;
}

}  // namespace synth
