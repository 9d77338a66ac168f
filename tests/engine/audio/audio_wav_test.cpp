/*
 * Tests WAV decoding, header inspection and the clip cache against known input. Small builders
 * assemble files byte by byte: a format body or sample data goes into a chunk, and chunks go into
 * a RIFF container. Two tables of such files are then run through both DecodeWav and InspectWav,
 * which must agree on the format and length of good files and on the error text of bad ones. The
 * last test writes real files to a temporary directory and loads them through the shared cache,
 * which the fixture empties afterwards.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipCache.h"
#include "engine/audio/WavDecoder.h"
#include "support/AudioProbe.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Appends the low bytes of v, least significant first, as RIFF files store numbers: 44100 (0xAC44)
// with size 2 gives 44 AC. Size may be at most 4, since a shift of 32 or more on a 32-bit value is
// undefined.
void Put(Bytes& b, std::uint32_t v, int size) {
    for (int i = 0; i < size; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
// Copies exactly four characters and no terminator, which is why the format tag is spelled with a
// trailing space.
void PutTag(Bytes& b, const char* tag) {
    b.insert(b.end(), tag, tag + 4);
}

// The default of claimed is a marker for "use the real body size", so that one value cannot itself
// be written as a false size. Any other value goes into the size field as given, while the body
// stays as it is.
Bytes Chunk(const char* id, const Bytes& body, std::uint32_t claimed = 0xFFFFFFFFu) {
    Bytes b;
    PutTag(b, id);
    Put(b, claimed == 0xFFFFFFFFu ? static_cast<std::uint32_t>(body.size()) : claimed, 4);
    b.insert(b.end(), body.begin(), body.end());
    // An odd body gets a pad byte that the size field leaves out: three bytes of body are stored
    // as size 3 followed by four bytes. Chunks with a false size get no padding.
    if (body.size() % 2 && claimed == 0xFFFFFFFFu) b.push_back(0);
    return b;
}

// Builds the 16-byte basic format body. A negative align means derive it from the layout, so
// 16-bit stereo gives 4; zero or more is written as it stands, to build a mismatch.
Bytes Fmt(std::uint16_t code, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits,
          int align = -1) {
    Bytes b;
    Put(b, code, 2);
    Put(b, channels, 2);
    Put(b, rate, 4);
    // The product is unsigned 32-bit, so the 4000000000 Hz row wraps here without undefined
    // behaviour; that row is about the rate field.
    Put(b, rate * channels * bits / 8, 4);
    Put(b, align >= 0 ? static_cast<std::uint32_t>(align) : channels * bits / 8u, 2);
    Put(b, bits, 2);
    return b;
}

// WAVE_FORMAT_EXTENSIBLE around a plain format code.
Bytes Extensible(std::uint16_t subCode, std::uint16_t channels, std::uint16_t bits, bool goodGuid = true) {
    // The 16 basic bytes plus 24 more make the 40-byte extensible body; the extension size of 22
    // leaves out its own two bytes.
    Bytes b = Fmt(0xFFFE, channels, 44100, bits);
    Put(b, 22, 2);    // extension size
    Put(b, bits, 2);  // valid bits
    Put(b, 3, 4);     // channel mask
    Put(b, subCode, 2);
    const std::uint8_t tail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                   0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
    b.insert(b.end(), tail, tail + 14);
    // Spoils the last byte of the sub-format and leaves the code in its first two bytes valid, so
    // a decoder that looks at the code alone would wrongly accept the file.
    if (!goodGuid) b.back() ^= 0xFF;
    return b;
}

Bytes Riff(std::initializer_list<Bytes> chunks, const char* riff = "RIFF") {
    Bytes body;
    PutTag(body, "WAVE");
    for (const Bytes& c : chunks) body.insert(body.end(), c.begin(), c.end());
    Bytes b;
    PutTag(b, riff);
    // The size covers the WAVE tag and the chunks but not the eight bytes before them; with no
    // chunks it is 4 and the whole file is 12 bytes.
    Put(b, static_cast<std::uint32_t>(body.size()), 4);
    b.insert(b.end(), body.begin(), body.end());
    return b;
}

Bytes Samples16(std::initializer_list<int> values) {
    Bytes b;
    // The cast wraps negatives to two's complement: -7 becomes 0xFFF9, stored as F9 FF.
    for (int v : values) Put(b, static_cast<std::uint16_t>(v), 2);
    return b;
}

Bytes SamplesFloat(std::initializer_list<float> values) {
    Bytes b;
    for (float v : values) {
        std::uint32_t raw;
        // Copies the bit pattern, because converting the float to an integer would store its value
        // instead: 1.0 must go out as 0x3F800000.
        std::memcpy(&raw, &v, 4);
        Put(b, raw, 4);
    }
    return b;
}

TEST(WavDecoder, DecodesEverySupportedLayout) {
    struct Row {
        const char* name;
        Bytes file;
        int channels;
        std::vector<std::int16_t> samples;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    Bytes wrongRiffSize = Riff({Chunk("fmt ", Fmt(1, 1, 44100, 16)), Chunk("data", Samples16({7, -7}))});
    // Bytes 4 to 7 hold the RIFF size, right after the tag. The row that uses this file still
    // expects both samples.
    wrongRiffSize[4] = wrongRiffSize[5] = wrongRiffSize[6] = wrongRiffSize[7] = 0xFF;
    // Expected samples are 16-bit whatever the source. 8-bit input is centred on 128 and scaled by
    // 256, so 255 gives 127 * 256 = 32512 and 0 gives -32768. Floats scale by 32767, so -1 gives
    // -32767 and 0.5 gives 16383.5, rounded to 16384; 2.0 is clamped and NaN becomes silence.
    const Row rows[] = {
        {"16-bit mono",
         Riff({Chunk("fmt ", Fmt(1, 1, 44100, 16)), Chunk("data", Samples16({0, 32767, -32768, 1000}))}),
         1,
         {0, 32767, -32768, 1000}},
        {"8-bit stereo",
         Riff({Chunk("fmt ", Fmt(1, 2, 22050, 8)), Chunk("data", Bytes{128, 255, 0, 129})}),
         2,
         {0, 32512, -32768, 256}},
        {"float mono, out of range and NaN",
         Riff({Chunk("fmt ", Fmt(3, 1, 48000, 32)),
               Chunk("data", SamplesFloat({0.f, 1.f, -1.f, 0.5f, 2.f, nan}))}),
         1,
         {0, 32767, -32767, 16384, 32767, 0}},
        {"extensible PCM stereo",
         Riff({Chunk("fmt ", Extensible(1, 2, 16)), Chunk("data", Samples16({1, -1}))}),
         2,
         {1, -1}},
        {"extensible float",
         Riff({Chunk("fmt ", Extensible(3, 1, 32)), Chunk("data", SamplesFloat({-0.5f}))}),
         1,
         {-16384}},
        {"odd-sized chunk padded before data",
         Riff({Chunk("fmt ", Fmt(1, 1, 44100, 16)), Chunk("LIST", Bytes{1, 2, 3}),
               Chunk("data", Samples16({5}))}),
         1,
         {5}},
        {"RIFF size not believed", wrongRiffSize, 1, {7, -7}},
        {"partial last frame dropped",
         Riff({Chunk("fmt ", Fmt(1, 2, 44100, 16)), Chunk("data", Samples16({1, 2, 3}))}),
         2,
         {1, 2}},
    };
    for (const Row& r : rows) {
        auto decoded = engine::DecodeWav(r.file);
        // An assertion that ends the test, since the result is dereferenced next.
        ASSERT_TRUE(decoded) << r.name << ": " << decoded.error;
        const auto& pcm = *decoded;
        EXPECT_EQ(pcm.channels, r.channels) << r.name;
        EXPECT_EQ(pcm.samples, r.samples) << r.name;
        // A clip opened without decoding learns the same rate, channels and length.
        auto inspected = engine::InspectWav(r.file);
        ASSERT_TRUE(inspected) << r.name << ": " << inspected.error;
        EXPECT_EQ(inspected->format.sampleRate, pcm.sampleRate) << r.name;
        EXPECT_EQ(inspected->format.channels, pcm.channels) << r.name;
        EXPECT_TRUE(inspected->format.samples.empty()) << r.name;
        // Inspection leaves the samples empty, so the length comes from its own count. That count
        // must drop a partial frame too: three samples in stereo are one frame.
        EXPECT_EQ(inspected->frames, pcm.Frames()) << r.name;
    }
}

TEST(WavDecoder, RejectsTruncatedAndGarbageHeaders) {
    struct Row {
        const char* name;
        Bytes file;
        const char* error;  // a part of the message
    };
    const Bytes fmt16 = Chunk("fmt ", Fmt(1, 1, 44100, 16));
    const Bytes data = Chunk("data", Samples16({1, 2}));
    Bytes cutHeader = Riff({fmt16});
    // Three bytes of a chunk header that needs eight, placed after a valid format chunk so that
    // parsing gets that far.
    cutHeader.insert(cutHeader.end(), {'d', 'a', 't'});
    Bytes shortFmt = Fmt(1, 1, 44100, 16);
    // Cuts off the bit depth, the last two bytes of the basic format body.
    shortFmt.resize(14);
    Bytes shortExtensible = Extensible(1, 1, 16);
    // Ends the body six bytes into the 16-byte sub-format, well past the basic 16 bytes, so the
    // shorter-than-16 check does not catch it.
    shortExtensible.resize(30);
    const Row rows[] = {
        {"empty", {}, "too short"},
        {"eleven bytes", Bytes(11, 'R'), "too short"},
        {"big-endian RIFX", Riff({fmt16, data}, "RIFX"), "not a RIFF/WAVE"},
        {"random bytes", Bytes{'R', 'I', 'F', 'F', 9, 9, 9, 9, 'A', 'V', 'I', ' ', 0, 1}, "not a RIFF/WAVE"},
        {"header only", Riff({}), "no fmt chunk"},
        {"fmt without data", Riff({fmt16}), "no data chunk"},
        {"data before fmt", Riff({data, fmt16}), "before the fmt chunk"},
        {"cut chunk header", cutHeader, "truncated chunk header"},
        {"short fmt", Riff({Chunk("fmt ", shortFmt), data}), "shorter than 16"},
        {"data longer than the file", Riff({fmt16, Chunk("data", Samples16({1, 2}), 1000000)}),
         "claims 1000000"},
        {"fmt longer than the file", Riff({Chunk("fmt ", Fmt(1, 1, 44100, 16), 0xFFFFFFF0u)}), "claims"},
        {"no channels", Riff({Chunk("fmt ", Fmt(1, 0, 44100, 16)), data}), "0 channels"},
        {"three channels", Riff({Chunk("fmt ", Fmt(1, 3, 44100, 16)), data}), "3 channels"},
        {"24-bit PCM", Riff({Chunk("fmt ", Fmt(1, 1, 44100, 24)), data}), "24-bit PCM"},
        {"64-bit float", Riff({Chunk("fmt ", Fmt(3, 1, 44100, 64)), data}), "64-bit float"},
        {"ADPCM", Riff({Chunk("fmt ", Fmt(2, 1, 44100, 4)), data}), "format code 2"},
        {"zero sample rate", Riff({Chunk("fmt ", Fmt(1, 1, 0, 16)), data}), "sample rate 0"},
        {"absurd sample rate", Riff({Chunk("fmt ", Fmt(1, 1, 4000000000u, 16)), data}), "out of range"},
        {"block alignment mismatch", Riff({Chunk("fmt ", Fmt(1, 2, 44100, 16, 2)), data}),
         "block alignment 2"},
        {"empty data", Riff({fmt16, Chunk("data", {})}), "no whole sample frame"},
        {"extensible, unknown GUID", Riff({Chunk("fmt ", Extensible(1, 1, 16, false)), data}), "sub-format"},
        {"extensible, short", Riff({Chunk("fmt ", shortExtensible), data}), "shorter than 40"},
    };
    for (const Row& r : rows) {
        auto decoded = engine::DecodeWav(r.file);
        ASSERT_FALSE(decoded) << r.name << " decoded";
        // Matches a fragment, so the wording around it may change; the fragment still shows that
        // the file failed for the intended reason.
        EXPECT_NE(decoded.error.find(r.error), std::string::npos) << r.name << ": " << decoded.error;
        // Opening a clip without decoding refuses it with the same words.
        auto inspected = engine::InspectWav(r.file);
        ASSERT_FALSE(inspected) << r.name << " inspected";
        // Full equality here: for a file with several faults, both functions must report the same
        // one first.
        EXPECT_EQ(inspected.error, decoded.error) << r.name;
    }
}

class AudioClipFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() / "resortera-audio-clip-files";
        // Clears what an interrupted earlier run may have left, as the directory name is the same
        // each time.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override {
        // The cache is reached through a static accessor and outlives the test, so clips loaded
        // here would otherwise still be counted later.
        engine::AudioClipCache::Get().Clear();
        std::filesystem::remove_all(dir_);
    }
    std::filesystem::path dir_;
};

TEST_F(AudioClipFiles, LoadsOnceByPathAndNamesTheFileOnFailure) {
    const std::string good = (dir_ / "tone.wav").string();
    testing_support::WriteWav(good, testing_support::Tone(440, 0.5, 0.25f, 22050));
    auto& cache = engine::AudioClipCache::Get();
    const auto loaded = cache.Load(good);
    ASSERT_TRUE(loaded) << loaded.error;
    const engine::AudioClip* clip = *loaded;
    EXPECT_EQ(clip->Name(), "tone");
    EXPECT_EQ(clip->SampleRate(), 22050);
    // The tolerance is about two frames at 22050 Hz, where one frame lasts 0.000045 s.
    EXPECT_NEAR(clip->Length(), 0.5, 1e-4);
    // Compares addresses: the second load must hand back the same clip, not an equal copy.
    EXPECT_EQ(*cache.Load(good), clip);
    EXPECT_EQ(cache.Count(), 1);

    const std::string missing = (dir_ / "missing.wav").string();
    std::string error = cache.Load(missing).error;
    EXPECT_NE(error.find(missing), std::string::npos) << error;

    const std::string garbage = (dir_ / "garbage.wav").string();
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // load. At 21 bytes it is long enough to pass the length check and fails on the missing WAVE
    // tag.
    std::ofstream(garbage) << "RIFF and nothing else";
    error = cache.Load(garbage).error;
    EXPECT_NE(error.find(garbage + ": not a RIFF/WAVE"), std::string::npos) << error;

    // A huge file is refused from its size alone (sparse here: nothing is allocated or read).
    const std::string huge = (dir_ / "huge.wav").string();
    std::ofstream(huge).put('R');
    // One byte over the limit is the smallest size that must be refused. The file has to exist
    // before it can be resized, hence the single byte written first.
    std::filesystem::resize_file(huge, engine::AudioClip::kMaxFileBytes + 1);
    error = cache.Load(huge).error;
    EXPECT_NE(error.find("larger than"), std::string::npos) << error;
    // Still just the good clip: the three failed loads left no entry behind.
    EXPECT_EQ(cache.Count(), 1);
}

}  // namespace
