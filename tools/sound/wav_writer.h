#pragma once

#include <ostream>

#include "sound/audio.h"

namespace featherfield::sound {

// Writes 16-bit stereo PCM to a binary stream.
void WriteWav(const Audio& audio, std::ostream& out);

}  // namespace featherfield::sound
