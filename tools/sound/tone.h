#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "sound/instruments.h"

namespace featherfield::sound {

// All that decides how an instrument plays a note, so equal tones need rendering only once.
struct Tone {
  int from = 0;
  int to = 0;
  std::size_t held_frames = 0;
  std::uint32_t noise_seed = 0;

  // NOLINTNEXTLINE(modernize-use-nullptr): it misreads the 0 in the generated comparison.
  auto operator<=>(const Tone&) const = default;
};

// One channel, from the attack until the note has died away.
std::vector<float> RenderTone(const Instrument& instrument, const Tone& tone);

}  // namespace featherfield::sound
