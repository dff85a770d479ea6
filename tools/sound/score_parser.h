#pragma once

#include <istream>

#include "sound/score.h"

namespace featherfield::sound {

// Throws ScoreError at the first fault.
Score ParseScore(std::istream& text);

}  // namespace featherfield::sound
