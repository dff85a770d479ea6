#pragma once

#include <map>
#include <string>
#include <vector>

// An instrument is a few sine waves and a band of noise under one envelope. A fade is the number
// of seconds in which something falls by 60 dB.
namespace featherfield::sound {

inline constexpr double kSustained = 1e9;  // The fade of something that does not.

struct Partial {
  double ratio = 1;  // To the frequency of the note.
  double level = 1;
  double fade = kSustained;
};

// Breath, brush or the knock of a mallet.
struct NoiseBand {
  double ratio = 1;  // Of its centre to the frequency of the note.
  double level = 0;
  double fade = kSustained;
  double sharpness = 1;  // The Q of its filter.
};

struct Instrument {
  std::vector<Partial> partials;
  NoiseBand noise;
  double attack = 0.002;  // Seconds.
  double release = 0.1;   // The fade once the note is let go.
  double damping = 0;     // Fades shorten by this power of the frequency over middle C's.
  double vibrato = 0;     // Semitones.
  double bend = 0;        // Semitones off the pitch at which a note starts.
  int own_pitch = 60;     // What "x" plays.
};

// By the names that scores use.
const std::map<std::string, Instrument>& Instruments();

}  // namespace featherfield::sound
