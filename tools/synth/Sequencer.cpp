/*
 * Turns step-pattern text into timed notes, then renders notes and drum hits into one loop buffer
 * whose end joins its start. Pattern yields beats and midi numbers; PlayNotes and PlayHits convert
 * beats to sample positions through Tempo::SampleAt and hand each sound to MixWrapped. The buffer
 * from EmptyLoop is the state they share. CircularEcho works on what the loop holds when it is
 * called, so it has to follow the parts it should repeat.
 */
#include "Sequencer.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace synth {

namespace {

[[noreturn]] void BadPattern(std::string_view token) {
    std::fprintf(stderr, "resortera-synth: bad pattern token '%.*s'\n", int(token.size()), token.data());
    std::abort();
}

std::vector<std::string_view> Tokens(std::string_view text) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ') ++i;
        const std::size_t start = i;
        while (i < text.size() && text[i] != ' ') ++i;
        if (i > start) out.push_back(text.substr(start, i - start));
    }
    return out;
}

}  // namespace

int NoteNumber(std::string_view name) {
    static constexpr int kOffsets[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return -1;
    int n = kOffsets[name[0] - 'A'];
    std::size_t i = 1;
    if (name[i] == '#') {
        ++n;
        ++i;
    } else if (name[i] == 'b') {
        --n;
        ++i;
    }
    // Exactly one octave digit must remain. The length test comes first, so "F#" is refused before
    // name[i] could read past the end.
    if (i + 1 != name.size() || name[i] < '0' || name[i] > '8') return -1;
    // "F#5" gives 12 * (5 + 1) + 6 = 78. A flat may cross the octave: "Cb4" gives 60 - 1 = 59, the
    // same as "B3".
    return 12 * (name[i] - '0' + 1) + n;
}

double MidiToHz(double midi) {
    return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

int MidiOf(std::string_view name) {
    const int midi = NoteNumber(name);
    if (midi < 0) BadPattern(name);
    return midi;
}

double NoteHz(std::string_view name) {
    return MidiToHz(MidiOf(name));
}

std::vector<Note> Pattern(std::string_view steps, double stepBeats, double startBeat, double velocity) {
    std::vector<Note> notes;
    bool holding = false;
    double beat = startBeat;
    for (std::string_view token : Tokens(steps)) {
        if (token == "-") {
            // At the very start or after a rest there is no note to lengthen. The check also
            // guarantees that notes.back() exists.
            if (!holding) BadPattern(token);
            notes.back().beats += stepBeats;
        } else if (token == ".") {
            holding = false;
        } else {
            notes.push_back({beat, stepBeats, MidiOf(token), velocity});
            holding = true;
        }
        beat += stepBeats;
    }
    return notes;
}

std::vector<Note> Transposed(std::vector<Note> notes, int semitones, double velocity) {
    for (Note& n : notes) {
        n.midi += semitones;
        n.velocity *= velocity;
    }
    return notes;
}

std::int64_t Tempo::SampleAt(double beat) const {
    // Rounds from the absolute beat, so errors don't add up: at 120 bpm and rate 22050 a quarter
    // beat is 2756.25 samples, yet beat 1 lands exactly on 11025.
    return std::llround(beat * SecondsPerBeat() * rate);
}

Signal EmptyLoop(const Tempo& tempo) {
    Signal s;
    s.rate = tempo.rate;
    s.samples.assign(std::size_t(tempo.Length()), 0.0f);
    return s;
}

void PlayNotes(Signal& loop, const Tempo& tempo, const std::vector<Note>& notes, const Instrument& instrument,
               double gain) {
    for (const Note& n : notes) {
        const Signal sound =
            instrument(tempo.rate, MidiToHz(n.midi), n.beats * tempo.SecondsPerBeat(), n.velocity);
        MixWrapped(loop, sound, gain, tempo.SampleAt(n.beat));
    }
}

void PlayHits(Signal& loop, const Tempo& tempo, std::string_view steps, double stepBeats, double startBeat,
              int repeats, const Signal& hit, double gain) {
    double beat = startBeat;
    for (int r = 0; r < repeats; ++r) {
        for (char c : steps) {
            // Skips the advance below as well, so spaces group the steps without taking any time.
            if (c == ' ') continue;
            if (c == 'x') MixWrapped(loop, hit, gain, tempo.SampleAt(beat));
            if (c == 'o') MixWrapped(loop, hit, 0.5 * gain, tempo.SampleAt(beat));
            if (c != 'x' && c != 'o' && c != '.') BadPattern(std::string_view(&c, 1));
            beat += stepBeats;
        }
    }
}

void CircularEcho(Signal& loop, std::int64_t delaySamples, double feedback, double wet) {
    const auto n = std::int64_t(loop.samples.size());
    if (n == 0 || delaySamples <= 0) return;
    // y[i] = x[i] + feedback · y[i - delay] on a periodic x converges to a periodic y; a few passes over
    // the loop leave an error of feedback^(passes · n / delay), far below one 16-bit step.
    std::vector<double> y(std::size_t(n), 0.0);
    // The first pass finds zeros where it looks back past the start; later passes find the
    // previous pass's end there.
    for (int pass = 0; pass < 4; ++pass) {
        for (std::int64_t i = 0; i < n; ++i) {
            // Adding n lifts a negative remainder: with n = 100, a delay of 30 and i = 10, -20
            // becomes 80.
            const std::int64_t j = ((i - delaySamples) % n + n) % n;
            y[std::size_t(i)] = loop.samples[std::size_t(i)] + feedback * y[std::size_t(j)];
        }
    }
    for (std::int64_t i = 0; i < n; ++i) {
        const std::int64_t j = ((i - delaySamples) % n + n) % n;
        // Only the delayed y is added, so the dry level is kept. y is complete by now, so the loop
        // can be changed in place.
        loop.samples[std::size_t(i)] = float(loop.samples[std::size_t(i)] + wet * y[std::size_t(j)]);
    }
}

}  // namespace synth
