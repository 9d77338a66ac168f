#pragma once
// Streams 16-bit PCM into a WAV file whose length is not known in advance (a capture of the mixed
// output): the header is written with empty sizes and patched by Finish().

#include <cstdint>
#include <cstdio>
#include <span>
#include <string>

#include "engine/core/Result.h"

namespace engine {

class WavWriter {
  public:
    WavWriter() = default;
    WavWriter(const WavWriter&) = delete;
    WavWriter& operator=(const WavWriter&) = delete;
    // An unfinished file is finished (errors are lost: call Finish to see them).
    ~WavWriter();

    // Creates (or truncates) `path`. Returns an empty string, or one line naming the file and the problem.
    Result<> Open(const std::string& path, int sampleRate, int channels);
    // Appends interleaved samples in [-1, 1] (clamped, rounded to 16 bits). The first failure is kept and
    // returned by Finish; appending past the 4 GiB a WAV can hold is such a failure.
    void Write(std::span<const float> samples);
    // Patches the sizes and closes the file. Returns the first failure of the whole write, or "".
    Result<> Finish();

    bool IsOpen() const { return file_ != nullptr; }
    std::int64_t FramesWritten() const { return dataBytes_ / (2 * channels_); }

  private:
    std::FILE* file_ = nullptr;
    std::string path_;
    std::string error_;
    int channels_ = 1;
    std::int64_t dataBytes_ = 0;
};

}  // namespace engine
