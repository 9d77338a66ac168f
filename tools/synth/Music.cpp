// The two looping tracks. Both are written as chord charts and step-pattern melodies; bass, pads,
// arpeggios and drums are generated from the charts so each part stays in harmony by construction.

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

#include "Catalogue.h"
#include "Instruments.h"
#include "Recipes.h"
#include "Sequencer.h"
#include "Voices.h"

namespace synth {

namespace {

// A triad: its root's pitch class and its intervals above the root.
struct Chord {
    int rootClass = 0;
    std::array<int, 3> intervals{0, 4, 7};
};

// A chord symbol: root name with optional #/b, then "m" for minor ("F", "Bb", "F#m").
Chord ParseChord(std::string_view symbol) {
    const bool minor = symbol.size() > 1 && symbol.back() == 'm';
    if (minor) symbol.remove_suffix(1);
    Chord c;
    c.rootClass = MidiOf(std::string(symbol) + "4") % 12;
    if (minor) c.intervals = {0, 3, 7};
    return c;
}

// Puts pitch class `pc` into the octave starting at midi `low`.
int Place(int pc, int low) {
    return low + ((pc - low) % 12 + 12) % 12;
}

struct Chart {
    std::vector<std::string_view> chords;  // one per bar
    int beatsPerBar = 4;
};

std::vector<Note> PadNotes(const Chart& chart, double velocity) {
    std::vector<Note> out;
    for (std::size_t bar = 0; bar < chart.chords.size(); ++bar) {
        const Chord c = ParseChord(chart.chords[bar]);
        for (int iv : c.intervals) {
            // Close voicing between F3 and E4 keeps the pad out of the way of both bass and lead.
            out.push_back({double(bar * chart.beatsPerBar), chart.beatsPerBar - 0.1,
                           Place(c.rootClass + iv, 53), velocity});
        }
    }
    return out;
}

// One bar's bass figure: (beat, length, semitones above the root).
struct BassStep {
    double beat, beats;
    int interval;
};

std::vector<Note> BassNotes(const Chart& chart, const std::vector<BassStep>& figure, double velocity) {
    std::vector<Note> out;
    for (std::size_t bar = 0; bar < chart.chords.size(); ++bar) {
        const int root = Place(ParseChord(chart.chords[bar]).rootClass, 40);  // E2 to D#3
        for (const BassStep& s : figure) {
            out.push_back({double(bar * chart.beatsPerBar) + s.beat, s.beats, root + s.interval, velocity});
        }
    }
    return out;
}

// Chord tones going up in sixteenths, from bar `first` to bar `last` (exclusive).
std::vector<Note> ArpNotes(const Chart& chart, std::size_t first, std::size_t last, double velocity) {
    std::vector<Note> out;
    static constexpr int kOrder[4] = {0, 1, 2, 1};
    for (std::size_t bar = first; bar < last && bar < chart.chords.size(); ++bar) {
        const Chord c = ParseChord(chart.chords[bar]);
        for (int step = 0; step < chart.beatsPerBar * 4; ++step) {
            const int note = Place(c.rootClass + c.intervals[std::size_t(kOrder[step % 4])], 67);
            const double accent = step % 4 == 0 ? 1.0 : 0.7;
            out.push_back({double(bar * chart.beatsPerBar) + 0.25 * step, 0.2, note, velocity * accent});
        }
    }
    return out;
}

// Off-beat chord stabs, one on each "and".
std::vector<Note> OffbeatNotes(const Chart& chart, double velocity) {
    std::vector<Note> out;
    for (std::size_t bar = 0; bar < chart.chords.size(); ++bar) {
        const Chord c = ParseChord(chart.chords[bar]);
        for (int beat = 0; beat < chart.beatsPerBar; ++beat) {
            for (int iv : c.intervals) {
                out.push_back({double(bar * chart.beatsPerBar + beat) + 0.5, 0.22,
                               Place(c.rootClass + iv, 60), velocity});
            }
        }
    }
    return out;
}

std::vector<Note> Join(std::initializer_list<std::vector<Note>> parts) {
    std::vector<Note> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

double RmsDb(const Signal& s) {
    double squares = 0.0;
    for (float x : s.samples) squares += double(x) * x;
    return 10.0 * std::log10(squares / double(s.samples.size()));
}

// The master: the sum minus its mean, a soft limiter, then the level that makes the loop as loud as
// the other one where each is heard (rmsDb). All memoryless or global, so the loop's seam, made
// continuous by the wrapped mixing, stays continuous.
Signal Master(Signal mix, double rmsDb) {
    const double mean =
        std::accumulate(mix.samples.begin(), mix.samples.end(), 0.0) / double(mix.samples.size());
    for (float& x : mix.samples) x = float(x - mean);
    Normalise(mix, 0.0);
    Gain(mix, 1.6);
    SoftLimit(mix, 0.6);
    Gain(mix, DbToGain(rmsDb - RmsDb(mix)));
    return mix;
}

}  // namespace

Signal MenuMusic() {
    // F major, 120 beats per minute, 20 bars (40 s): a calm A, a fuller B, and a turnaround into A.
    const Chart chart{{"F",  "Dm", "Bb", "C",  "F",  "Dm", "Gm", "C",  // A
                       "Bb", "C",  "Am", "Dm", "Bb", "C",  "F",  "F",  // B
                       "Gm", "Am", "Bb", "C"}};                        // turnaround
    const Tempo tempo{kMusicRate, 120.0, 80};
    const double step = 0.5;
    const std::vector<Note> melody = Join({
        Pattern("A4 - C5 - F5 - E5 F5  D5 - - C5 A4 - F4 -  Bb4 - D5 - F5 - D5 -  C5 - E5 - G5 - - -", step,
                0),
        Pattern("A4 - C5 - F5 - E5 F5  A5 - - F5 D5 - F5 -  G5 - F5 - D5 - Bb4 -  C5 - D5 - E5 - G5 -", step,
                16),
        Pattern("F5 - D5 - Bb4 - D5 F5  G5 - E5 - C5 - E5 G5  A5 - G5 - E5 - C5 -  D5 - F5 - A5 - - -", step,
                32),
        Pattern("Bb5 - A5 - F5 - D5 -  G5 - A5 - G5 - E5 -  F5 - - - C5 - A4 -  F4 - A4 - C5 - - -", step,
                48),
        Pattern("Bb4 - D5 - G5 - F5 -  E5 - C5 - A4 - C5 -  D5 - F5 - Bb5 - A5 -  G5 - - - E5 - - -", step,
                64),
    });

    Signal lead = EmptyLoop(tempo);
    PlayNotes(lead, tempo, melody, Marimba, 0.55);
    // The B section and the turnaround get a glockenspiel an octave up on the melody.
    std::vector<Note> upper;
    for (const Note& n : melody) {
        if (n.beat >= 32) upper.push_back(n);
    }
    PlayNotes(lead, tempo, Transposed(upper, 12), Glock, 0.14);
    CircularEcho(lead, tempo.SampleAt(0.75), 0.3, 0.22);

    Signal mix = EmptyLoop(tempo);
    Mix(mix, lead);
    PlayNotes(mix, tempo, PadNotes(chart, 1.0), Pad, 0.07);
    PlayNotes(mix, tempo,
              BassNotes(chart, {{0, 0.8, 0}, {1.5, 0.4, 0}, {2, 0.8, 7}, {3, 0.4, 12}, {3.5, 0.4, 7}}, 1.0),
              PluckBass, 0.42);
    PlayNotes(mix, tempo, ArpNotes(chart, 8, 20, 1.0), Pluck, 0.07);

    const Signal kick = Kick(kMusicRate);
    const Signal clap = Clap(kMusicRate);
    const Signal hat = ClosedHat(kMusicRate);
    const Signal shaker = Shaker(kMusicRate);
    PlayHits(mix, tempo, "x... .... x..o ....", 0.25, 0, 19, kick, 0.55);
    PlayHits(mix, tempo, "x... .... x... ....", 0.25, 76, 1, kick, 0.55);
    PlayHits(mix, tempo, ".... x... .... x...", 0.25, 16, 15, clap, 0.22);
    PlayHits(mix, tempo, ".... x... .... x.x.", 0.25, 76, 1, clap, 0.22);  // a little fill into the top
    PlayHits(mix, tempo, "..x. ..x. ..x. ..x.", 0.25, 0, 20, hat, 0.14);
    PlayHits(mix, tempo, "oxox oxox oxox oxox", 0.25, 32, 12, shaker, 0.06);
    return Master(mix, kLevelMusicRmsDb + 20.0 * std::log10(kLevelMusicVolume));
}

Signal LevelMusic() {
    // G major, 140 beats per minute, 28 bars (48 s): bouncy A, B, A with a bell doubling, turnaround.
    const Chart chart{{"G",  "Em", "C",  "D",  "G", "Em", "Am", "D",  // A
                       "C",  "D",  "Bm", "Em", "C", "D",  "G",  "G",  // B
                       "G",  "Em", "C",  "D",  "G", "Em", "Am", "D",  // A again
                       "Am", "Bm", "C",  "D"}};                       // turnaround
    const Tempo tempo{kMusicRate, 140.0, 112};
    const double step = 0.5;
    const char* a1 = "D5 - B4 - G4 - B4 D5  E5 - - D5 B4 - G4 -  C5 - E5 - G5 - E5 -  F#5 - - E5 D5 - - -";
    const char* a2 = "D5 - B4 - G4 - B4 D5  G5 - - F#5 E5 - B4 -  C5 - E5 - A5 - G5 -  F#5 - E5 - D5 - A4 -";
    const std::vector<Note> a = Join({Pattern(a1, step, 0), Pattern(a2, step, 16)});
    const std::vector<Note> b = Join({
        Pattern("E5 - G5 - E5 - C5 -  F#5 - A5 - F#5 - D5 -  D5 - F#5 - B5 - A5 -  G5 - - - E5 - - -", step,
                32),
        Pattern("C5 - E5 G5 - E5 C5 -  D5 - F#5 A5 - F#5 D5 -  B5 - A5 - G5 - D5 -  G5 - - - - - . .", step,
                48),
    });
    std::vector<Note> aAgain;
    for (Note n : a) {
        n.beat += 64;
        aAgain.push_back(n);
    }
    const std::vector<Note> turn = Pattern(
        "A4 - C5 - E5 - C5 -  B4 - D5 - F#5 - D5 -  C5 - E5 - G5 - A5 -  F#5 - - - A5 - - -", step, 96);
    const std::vector<Note> melody = Join({a, b, aAgain, turn});

    Signal lead = EmptyLoop(tempo);
    PlayNotes(lead, tempo, melody, SquareLead, 0.32);
    PlayNotes(lead, tempo, Transposed(aAgain, 12), Glock, 0.12);
    CircularEcho(lead, tempo.SampleAt(0.75), 0.28, 0.2);

    Signal mix = EmptyLoop(tempo);
    Mix(mix, lead);
    PlayNotes(mix, tempo, PadNotes(chart, 1.0), Pad, 0.05);
    PlayNotes(mix, tempo, OffbeatNotes(chart, 1.0), Pluck, 0.06);
    PlayNotes(
        mix, tempo,
        BassNotes(chart,
                  {{0, 0.45, 0}, {1, 0.3, 12}, {1.5, 0.3, 0}, {2, 0.45, 7}, {3, 0.3, 12}, {3.5, 0.3, 7}},
                  1.0),
        PluckBass, 0.4);

    const Signal kick = Kick(kMusicRate);
    const Signal snare = Snare(kMusicRate);
    const Signal hat = ClosedHat(kMusicRate);
    const Signal open = OpenHat(kMusicRate);
    PlayHits(mix, tempo, "x... x... x... x...", 0.25, 0, 28, kick, 0.5);
    PlayHits(mix, tempo, ".... x... .... x...", 0.25, 0, 27, snare, 0.22);
    PlayHits(mix, tempo, ".... x... .... x.xx", 0.25, 108, 1, snare, 0.22);
    PlayHits(mix, tempo, "x.o. x.o. x.o. x...", 0.25, 0, 28, hat, 0.13);
    PlayHits(mix, tempo, ".... .... .... ..x.", 0.25, 0, 28, open, 0.08);
    return Master(mix, kLevelMusicRmsDb);
}

}  // namespace synth
