#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "sound/instruments.h"

// A score as it is written. docs/content.md describes the notation.
namespace featherfield::sound {

// A fault in a score, at a line counted from 1.
class ScoreError : public std::runtime_error {
 public:
  ScoreError(int line, const std::string& message) : std::runtime_error(message), line_(line) {}
  int line() const { return line_; }

 private:
  int line_;
};

// Pitches are in semitones; middle C, written C4, is 60.
struct WrittenPitch {
  int from = 0;
  int to = 0;          // Differs from `from` in a slide.
  int chord_note = 0;  // When above 0, the pitch is instead this note of the current chord.
};

struct Step {
  enum class Kind { kRest, kHold, kStrike };

  Kind kind = Kind::kRest;
  std::vector<WrittenPitch> pitches;
  double accent = 1;
};

struct Bar {
  int line = 0;
  std::vector<Step> steps;
};

struct Chord {
  std::string name;
  std::vector<int> pitches;
};

// The chords of one bar, which share it equally.
using ChordBar = std::vector<Chord>;

struct Voice {
  const Instrument* instrument = nullptr;
  int steps = 8;     // To the bar.
  int octave = 0;    // Added to every pitch.
  double gain = 0;   // Decibels.
  double pan = 0;    // -1 is left, 1 is right.
  double room = 1;   // How much of the voice reaches the room.
  double strum = 0;  // Milliseconds between notes that are written together.
};

struct Section {
  int line = 0;
  std::vector<ChordBar> chords;
  std::map<std::string, std::vector<Bar>> parts;  // By the name of the voice.
};

struct Score {
  bool loops = false;
  double tempo = 120;     // Beats a minute.
  int beats = 4;          // To the bar.
  double swing = 0.5;     // The share of a beat that its first half takes.
  double room = 0;        // The level of the reverberation.
  double loudness = -24;  // What `Measurements::loudness` is brought to.
  int loudness_line = 1;
  std::map<std::string, Voice> voices;
  std::vector<Section> sections;  // In playing order.
};

}  // namespace featherfield::sound
