/*
 * Reads single words of a score into pitches, steps and numbers. `ReadStep` peels off the accent,
 * splits the rest at "+" and hands each piece to `ReadWrittenPitch`, which falls back on
 * `ReadPitch` for named notes. A piece that cannot be read makes the whole word empty, so the
 * caller can report it with its line.
 */
#include "sound/notation.h"

#include <charconv>
#include <cmath>

namespace featherfield::sound {
namespace {

constexpr double kAccented = 1.35;
constexpr double kSoftened = 0.55;

std::optional<WrittenPitch> ReadWrittenPitch(std::string_view word, const Instrument& instrument) {
  if (word == "x") return WrittenPitch{.from = instrument.own_pitch, .to = instrument.own_pitch};
  if (word.size() == 1 && word[0] >= '1' && word[0] <= '9') {
    return WrittenPitch{.chord_note = word[0] - '0'};
  }
  // Without a ">" there is one piece, which is both front and back, so the pitch does not move.
  // "C4>G4" gives 60 to 67, and "C4>D4>E4" is refused for its third piece.
  const std::vector<std::string_view> ends = Split(word, '>');
  const std::optional<int> from = ReadPitch(ends.front());
  const std::optional<int> to = ReadPitch(ends.back());
  if (ends.size() > 2 || !from || !to) return std::nullopt;
  return WrittenPitch{.from = *from, .to = *to};
}

}  // namespace

std::optional<int> ReadPitch(std::string_view word) {
  if (word.size() < 2 || word.size() > 3) return std::nullopt;
  // The position of a letter is its distance from C in semitones; the spaces stand where the black
  // keys are.
  constexpr std::string_view kKeyboard = "C D EF G A B";
  const std::size_t key = kKeyboard.find(word.front());
  const int octave = word.back() - '0';
  if (key == std::string_view::npos || octave < 0 || octave > 8) return std::nullopt;

  // C4 is 12 * 5 + 0 = 60, and Bb5 is 12 * 6 + 11 - 1 = 82.
  const int natural = 12 * (octave + 1) + static_cast<int>(key);
  if (word.size() == 2) return natural;
  if (word[1] == '#') return natural + 1;
  if (word[1] == 'b') return natural - 1;
  return std::nullopt;
}

std::optional<Step> ReadStep(std::string_view word, const Instrument& instrument) {
  if (word == ".") return Step{.kind = Step::Kind::kRest};
  if (word == "-") return Step{.kind = Step::Kind::kHold};

  Step step{.kind = Step::Kind::kStrike};
  if (word.ends_with('!') || word.ends_with('?')) {
    step.accent = word.ends_with('!') ? kAccented : kSoftened;
    word.remove_suffix(1);
  }
  // Empty pieces are kept by `Split` and refused as pitches, so "C4+" and a lone "!" are not
  // notes.
  for (const std::string_view piece : Split(word, '+')) {
    const std::optional<WrittenPitch> pitch = ReadWrittenPitch(piece, instrument);
    if (!pitch) return std::nullopt;
    step.pitches.push_back(*pitch);
  }
  return step;
}

std::optional<double> ReadNumber(std::string_view word) {
  double value = 0;
  const char* const end = word.data() + word.size();
  const auto [stop, error] = std::from_chars(word.data(), end, value);
  // `from_chars` stops at the first character it cannot use, so "12px" is caught by `stop`. It
  // also accepts "inf" and "nan", which would slip through range checks or upset them.
  if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

// The pieces are views into `text`, whose characters must outlive them. There is one piece more
// than there are separators, so the result is never empty and `front()` is valid.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  while (true) {
    const std::size_t end = text.find(separator);
    pieces.push_back(text.substr(0, end));
    if (end == std::string_view::npos) return pieces;
    text.remove_prefix(end + 1);
  }
}

}  // namespace featherfield::sound
