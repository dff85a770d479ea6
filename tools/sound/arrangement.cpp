/*
 * Turns a score into a flat list of timed notes. Arrange walks the sections with a running bar
 * number, ArrangePart repeats each part's bars to fill its section, and SecondsAt converts every
 * position to seconds. The notes come out grouped by section and part, so they are not sorted by
 * start time.
 */
#include "sound/arrangement.h"

#include <algorithm>
#include <cmath>

namespace featherfield::sound {
namespace {

double SecondsAt(const Score& score, double bar) {
  // Swing is the share of a beat at which its second half begins. With 4 beats, a tempo of 120 and
  // a swing of 0.6, bar 1.125 is beat 4.5, which sounds at 4.6 beats or 2.3 seconds instead of
  // 2.25.
  const double beat = bar * score.beats;
  const double whole = std::floor(beat);
  const double halves = 2 * (beat - whole);
  const double swung =
      halves < 1 ? halves * score.swing : score.swing + (halves - 1) * (1 - score.swing);
  return (whole + swung) * 60 / score.tempo;
}

// The longest part sets the length. The others repeat, so they must fit a whole number of times.
std::size_t BarCount(const Section& section) {
  std::size_t count = section.chords.size();
  for (const auto& [name, bars] : section.parts) count = std::max(count, bars.size());
  if (count == 0) throw ScoreError(section.line, "the section is empty");

  const auto require_fit = [&](const std::string& name, std::size_t size) {
    // An empty part or chord line passes. In a section of 8 bars, a part of 4 fits but one of 3
    // throws.
    if (size == 0 || count % size == 0) return;
    throw ScoreError(section.line, "the " + std::to_string(size) + " bars of '" + name +
                                       "' do not fit a section of " + std::to_string(count));
  };
  require_fit("chords", section.chords.size());
  for (const auto& [name, bars] : section.parts) require_fit(name, bars.size());
  return count;
}

int ChordPitch(const Section& section, std::size_t bar, double share, int number, int line) {
  if (section.chords.empty()) throw ScoreError(line, "a numbered note needs a 'chords' line");
  const ChordBar& chords = section.chords[bar % section.chords.size()];
  // The chords split the bar evenly. Share is below 1, so the index stays in range: with two
  // chords, a share of 0.5 picks the second.
  const Chord& chord = chords[static_cast<std::size_t>(share * chords.size())];
  if (number > std::ssize(chord.pitches)) {
    throw ScoreError(line, "chord '" + chord.name + "' has no note " + std::to_string(number));
  }
  return chord.pitches[number - 1];
}

std::vector<Note> ArrangePart(const Score& score, const Section& section, const std::string& name,
                              std::size_t first_bar) {
  const Voice& voice = score.voices.at(name);
  const std::vector<Bar>& bars = section.parts.at(name);
  // An empty part gives no notes, and the loop that divides by its size never runs.
  const std::size_t bar_count = bars.empty() ? 0 : BarCount(section);
  std::vector<Note> notes;
  std::size_t first_held = 0;  // The notes from here on are the ones that a "-" lengthens.

  for (std::size_t b = 0; b < bar_count; ++b) {
    const Bar& bar = bars[b % bars.size()];
    for (int s = 0; s < voice.steps; ++s) {
      const Step& step = bar.steps[s];
      const double share = static_cast<double>(s) / voice.steps;
      const double start = SecondsAt(score, first_bar + b + share);
      // The difference of two swung times, so with a swing above 0.5 an off-beat step is shorter
      // than an on-beat one.
      const double length = SecondsAt(score, first_bar + b + (s + 1.0) / voice.steps) - start;

      if (step.kind == Step::Kind::kHold) {
        // Also true after a step without pitches, so a rest cannot be held. A hold may cross a bar
        // line but not a section, as the notes start empty for each.
        if (first_held == notes.size()) throw ScoreError(bar.line, "'-' has no note to hold");
        for (std::size_t n = first_held; n < notes.size(); ++n) notes[n].length += length;
        continue;
      }
      first_held = notes.size();
      // The pitch is a copy, so a repeated bar looks up its numbered notes afresh in the chords of
      // its new position.
      for (WrittenPitch pitch : step.pitches) {
        if (pitch.chord_note > 0) {
          pitch.from = pitch.to = ChordPitch(section, b, share, pitch.chord_note, bar.line);
        }
        // Strum is in milliseconds and delays each further note of the step: at 20, the third
        // starts 0.04 seconds late. The length stays the same, so it also ends later.
        notes.push_back({.voice = &voice,
                         .start = start + (notes.size() - first_held) * voice.strum / 1000,
                         .length = length,
                         .from = pitch.from + 12 * voice.octave,
                         .to = pitch.to + 12 * voice.octave,
                         .accent = step.accent});
      }
    }
  }
  return notes;
}

}  // namespace

Arrangement Arrange(const Score& score) {
  Arrangement arrangement;
  std::size_t bar = 0;
  for (const Section& section : score.sections) {
    for (const auto& [name, bars] : section.parts) {
      const std::vector<Note> notes = ArrangePart(score, section, name, bar);
      arrangement.notes.insert(arrangement.notes.end(), notes.begin(), notes.end());
    }
    bar += BarCount(section);
  }
  // After the last section, bar is the total, and an empty score has length 0.
  arrangement.length = SecondsAt(score, bar);
  return arrangement;
}

}  // namespace featherfield::sound
