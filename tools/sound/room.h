#pragma once

#include <vector>

#include "sound/audio.h"

namespace featherfield::sound {

// How long the room takes to fall by 60 dB.
inline constexpr double kRoomSeconds = 1.3;

// Adds the reverberation of `send` in a small, soft room to `audio`, which is as long as `send`.
void AddRoom(const std::vector<float>& send, Audio& audio);

}  // namespace featherfield::sound
