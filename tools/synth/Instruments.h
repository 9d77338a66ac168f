#pragma once
// The music's instruments: tonal ones match `Instrument` (rate, Hz, held seconds, velocity) and return the
// whole note with its release; drums return one hit. Each is a small recipe of the Dsp building blocks.

#include "Dsp.h"

namespace synth {

Signal Marimba(int rate, double hz, double seconds, double velocity);  // warm mallet, the menus' lead
Signal SquareLead(int rate, double hz, double seconds,
                  double velocity);                                      // soft filtered square, levels' lead
Signal Glock(int rate, double hz, double seconds, double velocity);      // small FM bell for sparkles
Signal PluckBass(int rate, double hz, double seconds, double velocity);  // round, short bass
Signal Pad(int rate, double hz, double seconds, double velocity);        // detuned, slow, dark chord pad
Signal Pluck(int rate, double hz, double seconds, double velocity);      // short chord/arpeggio pluck

Signal Kick(int rate);
Signal Snare(int rate);
Signal Clap(int rate);
Signal ClosedHat(int rate);
Signal OpenHat(int rate);
Signal Shaker(int rate);

}  // namespace synth
