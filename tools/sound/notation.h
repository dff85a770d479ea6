#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "sound/score.h"

// The single words of a score. Each reader is empty for a word that it cannot read whole.
namespace featherfield::sound {

// "C4", "F#3" or "Bb5".
std::optional<int> ReadPitch(std::string_view word);

// "." rests and "-" holds. A strike is "C4", "x" (the instrument's own pitch), "3" (a note of the
// chord) or "C4>G4" (a slide), or several joined by "+"; a last "!" accents it and "?" softens it.
std::optional<Step> ReadStep(std::string_view word, const Instrument& instrument);

std::optional<double> ReadNumber(std::string_view word);

// Keeps empty pieces.
std::vector<std::string_view> Split(std::string_view text, char separator);

}  // namespace featherfield::sound
