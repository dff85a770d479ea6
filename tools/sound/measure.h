#pragma once

#include <optional>
#include <string>

#include "sound/audio.h"

namespace featherfield::sound {

struct Measurements {
  double seconds = 0;
  double peak = 0;      // Decibels from full scale.
  double loudness = 0;  // RMS in decibels: of a whole loop, or of an effect's loudest 100 ms.
  double offset = 0;    // The mean of the worse channel; full scale is 1.
  // The kink where a loop's end meets its start, over the sharpest one in the milliseconds around
  // it. Up to about 1, the seam is like any other moment. 0 for an effect.
  double seam = 0;
};

Measurements Measure(const Audio& audio, bool loops);

// Why the sound is unfit for the game, if it is.
std::optional<std::string> FindFault(const Measurements& measurements);

// The figures on one line.
std::string Describe(const Measurements& measurements);

}  // namespace featherfield::sound
