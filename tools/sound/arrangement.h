#pragma once

#include <vector>

#include "sound/score.h"

namespace featherfield::sound {

struct Note {
  const Voice* voice = nullptr;  // In the score that was arranged.
  double start = 0;              // Seconds.
  double length = 0;             // Seconds for which it is held; the instrument may ring on.
  int from = 0;
  int to = 0;
  double accent = 1;
};

struct Arrangement {
  std::vector<Note> notes;
  double length = 0;  // Seconds to the last bar line.
};

// Lays the sections end to end and gives every note its time and pitch. Throws ScoreError.
Arrangement Arrange(const Score& score);

}  // namespace featherfield::sound
