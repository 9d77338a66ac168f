/*
 * Converts float samples to little-endian 16-bit PCM and streams them to disk behind a 44-byte
 * header. Open writes that header with provisional lengths, Write appends chunks and counts their
 * bytes in dataBytes_, and Finish seeks back to put the real lengths in. The first failure in
 * Write is held in error_, which turns later writes into no-ops until Finish returns it.
 */
#include "engine/audio/WavWriter.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

constexpr std::int64_t kHeaderBytes = 44;
// The RIFF size field leaves out the file's first 8 bytes, so it holds the data size + 36; this
// cap keeps both that and the data size within 32 bits.
constexpr std::int64_t kMaxDataBytes = 0xFFFFFFFFll - kHeaderBytes;

void Put16(std::uint8_t* p, std::uint32_t v) {
    p[0] = static_cast<std::uint8_t>(v);
    p[1] = static_cast<std::uint8_t>(v >> 8);
}
void Put32(std::uint8_t* p, std::uint32_t v) {
    Put16(p, v & 0xFFFF);
    Put16(p + 2, v >> 16);
}

}  // namespace

WavWriter::~WavWriter() {
    (void)Finish();  // unfinished at destruction: nobody is left to hear how it went
}

Result<> WavWriter::Open(const std::string& path, int sampleRate, int channels) {
    (void)Finish();  // a file still open from before is completed as well as it can be
    error_.clear();
    path_ = path;
    channels_ = channels;
    dataBytes_ = 0;
    file_ = std::fopen(path.c_str(), "wb");
    if (!file_) return {"cannot write '" + path + "': " + std::strerror(errno)};
    std::uint8_t h[kHeaderBytes] = {};
    std::memcpy(h, "RIFF", 4);
    Put32(h + 4, kHeaderBytes - 8);
    std::memcpy(h + 8, "WAVEfmt ", 8);
    Put32(h + 16, 16);
    Put16(h + 20, 1);
    Put16(h + 22, static_cast<std::uint32_t>(channels));
    Put32(h + 24, static_cast<std::uint32_t>(sampleRate));
    // Bytes per second here, bytes per frame in the next field: 48000 Hz stereo gives 48000 * 2 *
    // 2 = 192000 and 2 * 2 = 4.
    Put32(h + 28, static_cast<std::uint32_t>(sampleRate * channels * 2));
    Put16(h + 32, static_cast<std::uint32_t>(channels * 2));
    Put16(h + 34, 16);
    std::memcpy(h + 36, "data", 4);
    if (std::fwrite(h, 1, sizeof h, file_) != sizeof h) {
        std::fclose(file_);
        file_ = nullptr;
        return {"cannot write '" + path + "': " + std::strerror(errno)};
    }
    return {};
}

void WavWriter::Write(std::span<const float> samples) {
    if (!file_ || !error_.empty()) return;
    constexpr std::size_t kChunk = 1024;
    std::uint8_t bytes[2 * kChunk];
    for (std::size_t at = 0; at < samples.size(); at += kChunk) {
        const std::size_t n = std::min(kChunk, samples.size() - at);
        if (dataBytes_ + static_cast<std::int64_t>(2 * n) > kMaxDataBytes) {
            error_ = "'" + path_ + "': longer than a WAV file can hold";
            return;
        }
        for (std::size_t i = 0; i < n; ++i) {
            const float v = samples[at + i];
            // NaN fails v == v and becomes silence instead of reaching lround. Otherwise -0.5
            // scales to -16383.5, rounds away from zero to -16384 and is stored as 0xC000, low
            // byte first.
            const long s = (v == v) ? std::lround(std::clamp(v, -1.f, 1.f) * 32767.f) : 0;
            Put16(bytes + 2 * i, static_cast<std::uint16_t>(s));  // two's complement, modulo 2^16
        }
        if (std::fwrite(bytes, 1, 2 * n, file_) != 2 * n) {
            error_ = "cannot write '" + path_ + "': " + std::strerror(errno);
            return;
        }
        dataBytes_ += static_cast<std::int64_t>(2 * n);
    }
}

Result<> WavWriter::Finish() {
    if (!file_) return {};
    std::uint8_t size[4];
    auto patch = [&](long offset, std::uint32_t value) {
        Put32(size, value);
        return std::fseek(file_, offset, SEEK_SET) == 0 && std::fwrite(size, 1, 4, file_) == 4;
    };
    // After 4000 data bytes, offset 4 gets 4036 and offset 40 gets 4000.
    const bool patched = patch(4, static_cast<std::uint32_t>(kHeaderBytes - 8 + dataBytes_)) &&
                         patch(40, static_cast<std::uint32_t>(dataBytes_));
    if (!patched && error_.empty()) error_ = "cannot write '" + path_ + "': " + std::strerror(errno);
    if (std::fclose(file_) != 0 && error_.empty())
        error_ = "cannot write '" + path_ + "': " + std::strerror(errno);
    file_ = nullptr;
    return {error_};
}

}  // namespace engine
