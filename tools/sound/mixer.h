#pragma once

#include "sound/audio.h"
#include "sound/score.h"

namespace featherfield::sound {

// Plays a score at its loudness. A loop is exactly as long as its bars, and what rings past its
// end is heard at its start; an effect lasts until it has died away. Throws ScoreError.
Audio Mix(const Score& score);

}  // namespace featherfield::sound
