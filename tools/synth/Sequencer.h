#pragma once
// A tiny sequencer for the looping music: notes written as step patterns, instruments as functions, and
// a loop buffer of exactly the loop's length into which every sound's tail wraps round onto the start,
// so the last sample flows into the first as if the track kept playing.

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "Dsp.h"

namespace synth {

struct Note {
    double beat = 0;   // start, in beats from the loop start
    double beats = 1;  // length while held
    int midi = 60;
    double velocity = 1;
};

// "C4" = 60; sharps "F#5" and flats "Bb3". Returns -1 for anything else.
int NoteNumber(std::string_view name);
double MidiToHz(double midi);
// NoteNumber and frequency of a note name for recipes: a bad name is a programming error and aborts.
int MidiOf(std::string_view name);
double NoteHz(std::string_view name);

// One token per step of `stepBeats`, separated by spaces: a note name starts a note, "-" holds the
// previous one a step longer, "." is a step of rest. Notes start at `startBeat`. Bad tokens are a
// programming error in a recipe and abort (the synthesiser never ships wrong music silently).
std::vector<Note> Pattern(std::string_view steps, double stepBeats, double startBeat = 0,
                          double velocity = 1);
// Shifts every note by `semitones` (and keeps the rest), for octave doublings and harmonies.
std::vector<Note> Transposed(std::vector<Note> notes, int semitones, double velocity = 1);

struct Tempo {
    int rate = 22050;
    double bpm = 120;
    int beats = 64;  // the loop's length

    double SecondsPerBeat() const { return 60.0 / bpm; }
    std::int64_t SampleAt(double beat) const;
    std::int64_t Length() const { return SampleAt(beats); }
};

// Renders one note: frequency in Hz, held for `seconds`, returns the whole sound including its release.
using Instrument = std::function<Signal(int rate, double hz, double seconds, double velocity)>;

Signal EmptyLoop(const Tempo& tempo);
void PlayNotes(Signal& loop, const Tempo& tempo, const std::vector<Note>& notes, const Instrument& instrument,
               double gain);
// One character per step: 'x' a full hit, 'o' a soft one (half), '.' nothing; spaces are ignored.
// The pattern repeats from `startBeat` for `repeats` times.
void PlayHits(Signal& loop, const Tempo& tempo, std::string_view steps, double stepBeats, double startBeat,
              int repeats, const Signal& hit, double gain);
// A feedback echo computed as the steady state of the looping signal, so echoes of the end fall onto the
// start and the seam stays continuous.
void CircularEcho(Signal& loop, std::int64_t delaySamples, double feedback, double wet);

}  // namespace synth
