/*
 * Guards the synthesised sounds from recipe to game: each catalogue clip is rendered, analysed and
 * compared with its committed file, and the clip table must list the same clips in the same order.
 * Further tests feed the analyser, the WAV codec and the sequencer small hand-made inputs with
 * known answers, since the asset checks rest on them. The last one compares the loudness of the
 * two music loops as the player hears them. Paths start from the source folder, so the tests read
 * the working tree's assets and content.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "Analysis.h"
#include "Catalogue.h"
#include "Sequencer.h"
#include "Wav.h"
#include "gameplay/UIManagerJuego.h"

namespace {

using namespace synth;

// Names one clip by its group and position. The pointer refers into the catalogue's own storage,
// which must therefore outlive the list of parameters.
struct Entry {
    const Group* group;
    std::size_t index;
};

// GoogleTest finds this by argument lookup and prints the clip's path in failure messages instead
// of the struct's raw bytes.
void PrintTo(const Entry& e, std::ostream* os) {
    *os << e.group->clips[e.index].path;
}

std::vector<Entry> AllAssets() {
    std::vector<Entry> out;
    for (const Group& g : Catalogue()) {
        for (std::size_t i = 0; i < g.clips.size(); ++i) out.push_back({&g, i});
    }
    return out;
}

std::string AssetsDir() {
    return std::string(RESORTERA_SOURCE_DIR) + "/assets/";
}

class SynthAsset : public ::testing::TestWithParam<Entry> {
  protected:
    const Asset& asset() const { return GetParam().group->clips[GetParam().index]; }
};

// Renders twice (determinism), checks the measures, and compares with the committed file so a recipe
// change without regenerating the assets is caught.
TEST_P(SynthAsset, RendersTheSameTwicePassesItsChecksAndMatchesItsFile) {
    const Pcm first = Quantise(asset().render());
    const Pcm second = Quantise(asset().render());
    const auto bytes = EncodeWav(first);
    ASSERT_EQ(bytes, EncodeWav(second)) << "two renders differ";

    const Measures m = Measure(first);
    // Non-fatal, so one run reports all of a clip's problems and still goes on to the file
    // comparison.
    for (const std::string& p : Problems(asset(), first, m)) ADD_FAILURE() << p;

    const auto committed = ReadFileBytes(AssetsDir() + std::string(asset().path));
    ASSERT_TRUE(committed) << "not committed; run resortera-synth assets";
    const auto pcm = DecodeWav(*committed);
    ASSERT_TRUE(pcm);
    ASSERT_EQ(pcm->rate, first.rate);
    // Fatal because the loop below indexes the committed samples with the new render's positions.
    ASSERT_EQ(pcm->samples.size(), first.samples.size()) << "stale; run resortera-synth assets";
    // A step or two of slack for a different maths library; a changed recipe differs by far more.
    int worst = 0;
    for (std::size_t i = 0; i < first.samples.size(); ++i) {
        worst = std::max(worst, std::abs(int(first.samples[i]) - int(pcm->samples[i])));
    }
    // A committed sample of 1202 against a rendered 1200 passes; 1203 fails.
    EXPECT_LE(worst, 2) << "stale; run resortera-synth assets";
}

// Test names may hold only letters, digits and underscores and must be unique. The index keeps two
// clips of a group apart even if they share a name: clip 3 of AudiosUI called "a-b" ends in
// AudiosUI_3_a_b.
INSTANTIATE_TEST_SUITE_P(Catalogue, SynthAsset, ::testing::ValuesIn(AllAssets()),
                         [](const ::testing::TestParamInfo<Entry>& info) {
                             std::string name = std::string(info.param.group->play) + "_" +
                                                std::to_string(info.param.index) + "_" +
                                                std::string(info.param.group->clips[info.param.index].nombre);
                             for (char& c : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             }
                             return name;
                         });

TEST(SynthClipTable, ListsEveryGroupInCatalogueOrderWithExistingFiles) {
    std::ifstream f(std::string(RESORTERA_SOURCE_DIR) + "/content/audio.json");
    ASSERT_TRUE(f);
    const auto table = nlohmann::json::parse(f);
    ASSERT_TRUE(table.is_object());
    // Together with the lookup of each group's field below, equal sizes rule out extra entries in
    // the table as well as absent ones.
    EXPECT_EQ(table.size(), Catalogue().size());
    for (const Group& g : Catalogue()) {
        const std::string field(g.field);
        ASSERT_TRUE(table.contains(field)) << field;
        const auto& clips = table[field];
        // Fatal, as the loop below reads the table at each of the catalogue's indices.
        ASSERT_EQ(clips.size(), g.clips.size()) << field;
        for (std::size_t i = 0; i < g.clips.size(); ++i) {
            // An entry without the key reads as an empty string, so it shows up as a mismatch with
            // the catalogue rather than an exception.
            EXPECT_EQ(clips[i].value("clip", ""), g.clips[i].path) << field << "[" << i << "]";
            EXPECT_EQ(clips[i].value("nombre", ""), g.clips[i].nombre) << field << "[" << i << "]";
            EXPECT_TRUE(std::ifstream(AssetsDir() + clips[i].value("clip", ""))) << field << "[" << i << "]";
        }
    }
}

// Every index the game plays must exist: the highest index each group is played with.
TEST(SynthClipTable, CoversEveryIndexTheGamePlays) {
    const std::pair<std::string_view, std::size_t> highest[] = {
        {"AudiosUI", 7},
        {"AudioEfectos", 15},
        {"AudioEfectosPersonajes", 6},
        {"AudioEfectosHabilidades", 3},
        {"AudioEfectosPoderes", 2},
        {"CambiarMusica", 1},
    };
    for (const auto& [play, index] : highest) {
        bool found = false;
        for (const Group& g : Catalogue()) {
            if (g.play == play) {
                found = true;
                // The size must exceed the index: index 7 needs at least eight clips. If several
                // groups share a play name, each has to be long enough.
                EXPECT_GT(g.clips.size(), index) << play;
            }
        }
        // Without this, a play name found in no group would pass unnoticed, since the size check
        // would never run.
        EXPECT_TRUE(found) << play;
    }
}

// The analyser is what guards the assets, so it must see each kind of fault.
TEST(SynthAnalysis, FlagsEachKindOfFault) {
    // The recipes are null because these cases bring their own samples and nothing is rendered;
    // the two assets supply the kind to judge by.
    const Asset effect{"x.wav", "x", Kind::Effect, nullptr};
    const Asset loop{"m.wav", "m", Kind::Music, nullptr};
    // Builds a clean sound whose half-sine envelope fades both ends to silence, so that each case
    // below can spoil one property. The pitch is fixed per sample, about 351 Hz at 44100.
    auto tone = [](int rate, double seconds, double amplitude) {
        Pcm p{rate, {}};
        const auto n = std::size_t(seconds * rate);
        for (std::size_t i = 0; i < n; ++i) {
            const double env = std::sin(3.14159265358979 * double(i) / double(n));  // silent at both ends
            p.samples.push_back(
                std::int16_t(std::lround(amplitude * 32767.0 * env * std::sin(0.05 * double(i)))));
        }
        return p;
    };
    struct Case {
        const char* what;
        const Asset* asset;
        Pcm pcm;
        const char* expected;  // a word of the problem line, or nullptr for none
    };
    std::vector<Case> cases;
    cases.push_back({"clean effect", &effect, tone(44100, 0.2, 0.7), nullptr});
    cases.push_back({"too long", &effect, tone(44100, 0.5, 0.7), "length"});
    cases.push_back({"too short", &effect, tone(44100, 0.02, 0.7), "length"});
    cases.push_back({"too quiet", &effect, tone(44100, 0.2, 0.3), "peak"});
    cases.push_back({"wrong rate", &effect, tone(22050, 0.2, 0.7), "rate"});
    Pcm clipped = tone(44100, 0.2, 0.7);
    // Sample 4000 of 8820 lies near the envelope's middle, so a single full-scale value is the
    // fault and the ends stay quiet.
    clipped.samples[4000] = 32767;
    cases.push_back({"clipped", &effect, clipped, "clipped"});
    Pcm offset = tone(44100, 0.2, 0.6);
    // Shifts the body by 300 steps but leaves 100 samples at each end alone, so the silent ends
    // survive. At amplitude 0.6 the peak stays below 20000, far from clipping.
    for (std::size_t i = 100; i + 100 < offset.samples.size(); ++i) offset.samples[i] += 300;
    cases.push_back({"dc", &effect, offset, "DC"});
    Pcm click = tone(44100, 0.2, 0.7);
    // Only the last sample changes, so the sound stops on a jump from 5000 instead of fading out.
    click.samples.back() = 5000;
    cases.push_back({"click at end", &effect, click, "silence"});
    // A loop of whole cycles joins perfectly; cutting half a cycle off leaves a jump at the seam.
    Pcm whole{22050, {}};
    for (int i = 0; i < 683500; ++i) {  // 6835 whole cycles, 31 s
        whole.samples.push_back(
            std::int16_t(std::lround(23000.0 * std::sin(2.0 * 3.14159265358979 * i / 100.0))));
    }
    cases.push_back({"seamless loop", &loop, whole, nullptr});
    Pcm cut = whole;
    // Removes 75 samples of a 100-sample cycle. The last one left is 24 samples into its cycle,
    // about 22955, and the loop then restarts at 0.
    cut.samples.resize(cut.samples.size() - 75);
    cases.push_back({"loop with a seam", &loop, cut, "seam"});

    for (const Case& c : cases) {
        const auto problems = Problems(*c.asset, c.pcm, Measure(c.pcm));
        if (!c.expected) {
            // A sound case must give no problem at all, which keeps the analyser from passing this
            // test by flagging everything.
            EXPECT_TRUE(problems.empty()) << c.what << ": " << (problems.empty() ? "" : problems.front());
            continue;
        }
        bool named = false;
        // Any line containing the word is enough; a spoiled sound may break other rules too
        // without failing the case.
        for (const auto& p : problems) named = named || p.find(c.expected) != std::string::npos;
        EXPECT_TRUE(named) << c.what << " not flagged";
    }
}

TEST(SynthWav, RoundTripsAndRejectsDamagedFiles) {
    // Covers zero, both signs and the largest values of either sign, so a slip in byte order or
    // sign shows up.
    const Pcm pcm{44100, {0, 1, -1, 32767, -32767, 1234}};
    const auto bytes = EncodeWav(pcm);
    const auto back = DecodeWav(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->rate, 44100);
    EXPECT_EQ(back->samples, pcm.samples);

    // Copies the good file and changes one byte, so each damaged file differs from a valid one in
    // a single place.
    auto with = [&](std::size_t at, std::uint8_t value) {
        auto b = bytes;
        b[at] = value;
        return b;
    };
    // The offsets follow the plain 44-byte WAV header. Bytes 43 and 19 are the top bytes of
    // little-endian sizes, so 0x7F at 43 claims about 2 GB of data; 22 holds the channel count and
    // 34 the bits per sample.
    const std::vector<std::pair<const char*, std::vector<std::uint8_t>>> damaged = {
        {"empty", {}},
        {"truncated data", std::vector<std::uint8_t>(bytes.begin(), bytes.end() - 3)},
        {"huge data size", with(43, 0x7F)},
        {"huge fmt size", with(19, 0xFF)},
        {"stereo", with(22, 2)},
        {"8-bit", with(34, 8)},
        {"not RIFF", with(0, 'X')},
    };
    for (const auto& [what, b] : damaged) EXPECT_FALSE(DecodeWav(b)) << what;
}

TEST(SynthSequencer, PatternsHoldRestAndNameNotes) {
    // Each token is a step of 0.5 beats from beat 8: a dash holds the note before it, a dot rests.
    // C4 plus two dashes lasts 1.5 beats, the rest takes beat 9.5, and F#4 starts at 10.
    const auto notes = Pattern("C4 - - . F#4 Bb3 -", 0.5, 8.0, 0.8);
    ASSERT_EQ(notes.size(), 3u);
    EXPECT_EQ(notes[0].midi, 60);
    EXPECT_DOUBLE_EQ(notes[0].beat, 8.0);
    EXPECT_DOUBLE_EQ(notes[0].beats, 1.5);
    EXPECT_EQ(notes[1].midi, 66);
    EXPECT_DOUBLE_EQ(notes[1].beat, 10.0);
    EXPECT_EQ(notes[2].midi, 58);
    EXPECT_DOUBLE_EQ(notes[2].beats, 1.0);
    EXPECT_DOUBLE_EQ(notes[2].velocity, 0.8);
    // A valid name is a capital from A to G, an optional accidental and a single octave digit,
    // with nothing after it.
    for (const char* bad : {"H4", "C", "C#", "Cb10", "c4", "C4x"}) EXPECT_EQ(NoteNumber(bad), -1) << bad;
}

TEST(SynthSequencer, TailsAndEchoesWrapOntoTheLoopStart) {
    const Tempo tempo{1000, 60.0, 4};  // 4000 samples
    Signal loop = EmptyLoop(tempo);
    ASSERT_EQ(loop.samples.size(), 4000u);
    Signal hit{1000, std::vector<float>(10, 1.0f)};
    // Ten samples from 3995 fill 3995 to 3999 and then 0 to 4, each at half gain, so sample 5 is
    // the first left untouched.
    MixWrapped(loop, hit, 0.5, 3995);
    EXPECT_FLOAT_EQ(loop.samples[3999], 0.5f);
    EXPECT_FLOAT_EQ(loop.samples[4], 0.5f);
    EXPECT_FLOAT_EQ(loop.samples[5], 0.0f);

    Signal echo = EmptyLoop(tempo);
    echo.samples[3900] = 1.0f;
    // Echoes fall every 300 samples, modulo 4000: 3900 + 300 wraps to 200, the next lands on 500
    // at half the level. Forty steps make 12000, three whole loops, which brings that echo back
    // onto 3900.
    CircularEcho(echo, 300, 0.5, 1.0);
    EXPECT_NEAR(echo.samples[200], 1.0, 1e-6);   // first echo, past the end
    EXPECT_NEAR(echo.samples[500], 0.5, 1e-6);   // second echo
    EXPECT_NEAR(echo.samples[3900], 1.0, 1e-3);  // the original, plus the faint 40th echo
}

}  // namespace

namespace {

// Gives the file's RMS level in decibels, or 0 when it cannot be read or decoded.
double CommittedRmsDb(std::string_view path) {
    const auto bytes = ReadFileBytes(AssetsDir() + std::string(path));
    if (!bytes) return 0;
    const auto pcm = DecodeWav(*bytes);
    return pcm ? Measure(*pcm).rmsDb : 0;
}

}  // namespace

// The two music loops sound equally loud where each is heard: the menu loop at full volume, the level
// loop under the level flow's fade; a player moving between scenes hears no jump.
TEST(SynthMusic, BothLoopsAreEquallyLoudWhereTheyAreHeard) {
    // The level loop is weighed with the synthesiser's own volume constant, so that has to equal
    // the one the game plays it at.
    EXPECT_FLOAT_EQ(float(kLevelMusicVolume), Juego1::UIManagerJuego::kVolumenMusicaJuego);
    const double menu = CommittedRmsDb("music/menus.wav");
    // Turns the playback volume into decibels and adds it to the file's level; a volume of 0.5
    // would take off about 6 dB, so the file itself must be that much louder.
    const double level = CommittedRmsDb("music/niveles.wav") + 20.0 * std::log10(kLevelMusicVolume);
    EXPECT_NEAR(menu, level, 0.5) << "menu " << menu << " dBFS, level as heard " << level << " dBFS";
}
