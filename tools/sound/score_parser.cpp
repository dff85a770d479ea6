/*
 * Builds a `Score` from text, one line at a time. `Parse` splits a line into words and `ReadLine`
 * dispatches on the first: settings go straight into the score, while chords and sections are kept
 * by name until the end. Voices, chords and sections must be declared above the lines that use
 * them, except that a form may name later sections. All errors inside the parser carry the line
 * being read, so `line_` has to be right whenever something can fail.
 */
#include "sound/score_parser.h"

#include <cmath>
#include <set>
#include <span>
#include <sstream>
#include <utility>

#include "sound/notation.h"

namespace featherfield::sound {
namespace {

using Words = std::span<const std::string>;

std::string Quoted(std::string_view word) { return "'" + std::string(word) + "'"; }

// A comment starts at a word that starts with '#', which leaves "F#4" alone.
std::vector<std::string> WordsOf(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream stream(line);
  for (std::string word; stream >> word && word[0] != '#';) words.push_back(word);
  return words;
}

// The views point into the caller's words and hold only as long as those do. Bars without words
// are dropped, so a "|" at either end of the line is harmless.
std::vector<Words> BarsOf(Words words) {
  std::vector<Words> bars;
  std::size_t start = 0;
  // Runs one past the last word to close the final bar: "C4 D4 | E4" gives words 0 to 1, then word
  // 3.
  for (std::size_t i = 0; i <= words.size(); ++i) {
    if (i < words.size() && words[i] != "|") continue;
    if (i > start) bars.push_back(words.subspan(start, i - start));
    start = i + 1;
  }
  return bars;
}

// Good for one score, since `Parse` moves the result out and does not reset the other state.
class Parser {
 public:
  Score Parse(std::istream& text) {
    for (std::string line; std::getline(text, line);) {
      ++line_;
      const std::vector<std::string> words = WordsOf(line);
      if (!words.empty()) ReadLine(words.front(), Words(words).subspan(1));
    }
    if (sections_.empty()) throw ScoreError(1, "the score has no section");

    // The form is resolved after all the text is read, so it may stand above its sections.
    // Stepping `line_` back makes an unknown name fail at the form, not at the end of the file.
    if (form_line_ != 0) line_ = form_line_;
    for (const std::string& name : form_line_ != 0 ? form_ : written_order_) {
      // Copies the section, so a form can name it several times.
      score_.sections.push_back(Find(sections_, name, "section"));
    }
    // A member is not moved from implicitly on return, so without `std::move` the whole score
    // would be copied.
    return std::move(score_);
  }

 private:
  [[noreturn]] void Fail(const std::string& message) const { throw ScoreError(line_, message); }

  template <typename T>
  const T& Find(const std::map<std::string, T>& known, const std::string& name,
                const std::string& what) const {
    const auto found = known.find(name);
    if (found == known.end()) Fail("there is no " + what + " " + Quoted(name));
    return found->second;
  }

  // The reference stays valid as more names are declared, because a `std::map` does not move its
  // entries. `section_` relies on this.
  template <typename T>
  T& Declare(std::map<std::string, T>& known, const std::string& name, T value) const {
    const auto [entry, is_new] = known.emplace(name, std::move(value));
    if (!is_new) Fail(Quoted(name) + " is declared twice");
    return entry->second;
  }

  // Both limits are allowed.
  double Number(std::string_view word, double low, double high) const {
    const std::optional<double> value = ReadNumber(word);
    if (!value || *value < low || *value > high) {
      std::ostringstream message;
      message << Quoted(word) << " is not a number from " << low << " to " << high;
      Fail(message.str());
    }
    return *value;
  }

  int WholeNumber(std::string_view word, int low, int high) const {
    const double value = Number(word, low, high);
    // The test is on the value, not the spelling: "4.0" passes as 4 and "1.5" fails.
    if (value != std::floor(value)) Fail(Quoted(word) + " is not a whole number");
    return static_cast<int>(value);
  }

  const std::string& Only(Words words) const {
    if (words.size() != 1) Fail("expected exactly one value");
    return words.front();
  }

  // Keywords are tried first and what is left is taken as the name of a voice, so a voice named
  // like a keyword can be declared but gets no notes.
  void ReadLine(const std::string& first, Words rest) {
    if (first == "loop") {
      if (!rest.empty()) Fail("'loop' takes no value");
      score_.loops = true;
    } else if (first == "tempo") {
      score_.tempo = Number(Only(rest), 20, 600);
    } else if (first == "beats") {
      score_.beats = WholeNumber(Only(rest), 1, 16);
    } else if (first == "swing") {
      score_.swing = Number(Only(rest), 0.5, 0.75);
    } else if (first == "room") {
      score_.room = Number(Only(rest), 0, 1);
    } else if (first == "loudness") {
      score_.loudness = Number(Only(rest), -90, 0);
      // Kept because a fault found in the finished sound is reported at this line.
      score_.loudness_line = line_;
    } else if (first == "voice") {
      ReadVoice(rest);
    } else if (first == "chord") {
      ReadChord(rest);
    } else if (first == "section") {
      ReadSection(rest);
    } else if (first == "form") {
      if (rest.empty()) Fail("expected: form SECTION...");
      // Several form lines add up to one long form; `form_line_` then holds the last of them.
      form_.insert(form_.end(), rest.begin(), rest.end());
      form_line_ = line_;
    } else if (first == "chords") {
      ReadChordBars(rest);
    } else {
      ReadPart(first, rest);
    }
  }

  void ReadVoice(Words words) {
    if (words.size() < 2) Fail("expected: voice NAME INSTRUMENT [OPTION=VALUE]...");
    // Points into the map returned by `Instruments()`, so nothing is copied. Options not given
    // keep the defaults of `Voice`.
    Voice voice{.instrument = &Find(Instruments(), words[1], "instrument")};
    for (const std::string& option : words.subspan(2)) {
      const std::vector<std::string_view> sides = Split(option, '=');
      if (sides.size() != 2) Fail(Quoted(option) + " is not OPTION=VALUE");
      const std::string_view name = sides[0];
      const std::string_view value = sides[1];
      if (name == "steps") {
        voice.steps = WholeNumber(value, 1, 64);
      } else if (name == "octave") {
        voice.octave = WholeNumber(value, -3, 3);
      } else if (name == "gain") {
        voice.gain = Number(value, -60, 20);
      } else if (name == "pan") {
        voice.pan = Number(value, -1, 1);
      } else if (name == "room") {
        voice.room = Number(value, 0, 2);
      } else if (name == "strum") {
        voice.strum = Number(value, 0, 200);
      } else {
        Fail("there is no option " + Quoted(name));
      }
    }
    Declare(score_.voices, words[0], voice);
  }

  void ReadChord(Words words) {
    if (words.size() < 2) Fail("expected: chord NAME PITCH...");
    Chord chord{.name = words[0]};
    for (const std::string& word : words.subspan(1)) {
      const std::optional<int> pitch = ReadPitch(word);
      if (!pitch) Fail(Quoted(word) + " is not a pitch");
      chord.pitches.push_back(*pitch);
    }
    Declare(chords_, words[0], chord);
  }

  void ReadSection(Words words) {
    const bool is_variation = words.size() == 3 && words[1] == "like";
    if (words.size() != 1 && !is_variation) Fail("expected: section NAME [like OTHER]");
    // A variation starts as a full copy of the other section as it stands now. Each later line
    // then replaces just the chords or the one voice that it names.
    Section section = is_variation ? Find(sections_, words[2], "section") : Section{};
    section.line = line_;
    section_ = &Declare(sections_, words[0], std::move(section));
    written_order_.push_back(words[0]);
    // Without this, the first line for a name in the new section would add to the inherited bars
    // instead of replacing them.
    begun_.clear();
  }

  Section& CurrentSection() const {
    if (section_ == nullptr) Fail("music must follow a 'section' line");
    return *section_;
  }

  // A section's first line for a name replaces what it inherited; later lines continue it.
  bool Begins(const std::string& name) { return begun_.insert(name).second; }

  void ReadChordBars(Words words) {
    std::vector<ChordBar>& bars = CurrentSection().chords;
    // "chords" cannot clash with a voice in `begun_`, as `ReadLine` takes that word before it
    // looks for voices. A line with no bars still clears what was inherited.
    if (Begins("chords")) bars.clear();
    for (const Words names : BarsOf(words)) {
      ChordBar& bar = bars.emplace_back();
      for (const std::string& name : names) bar.push_back(Find(chords_, name, "chord"));
    }
  }

  void ReadPart(const std::string& name, Words words) {
    // Looked up before `parts[name]`, which would otherwise create a part for an unknown voice.
    const Voice& voice = Find(score_.voices, name, "voice or keyword");
    std::vector<Bar>& bars = CurrentSection().parts[name];
    if (Begins(name)) bars.clear();
    // Counts bars within this line, not within the section, to match the error message.
    int number = 0;
    for (const Words steps : BarsOf(words)) {
      bars.push_back(ReadBar(steps, voice, ++number));
    }
  }

  Bar ReadBar(Words words, const Voice& voice, int number) const {
    Bar bar{.line = line_};
    // A lone "." or "-" stands for the whole bar: with 8 steps it becomes 8 rests or 8 holds.
    // `ReadStep` accepts both words, so its result can be used unchecked.
    if (words.size() == 1 && (words[0] == "." || words[0] == "-")) {
      bar.steps.assign(voice.steps, *ReadStep(words[0], *voice.instrument));
      return bar;
    }
    if (std::ssize(words) != voice.steps) {
      Fail("bar " + std::to_string(number) + " of this line has " + std::to_string(words.size()) +
           " steps, not " + std::to_string(voice.steps));
    }
    for (const std::string& word : words) {
      std::optional<Step> step = ReadStep(word, *voice.instrument);
      if (!step) Fail(Quoted(word) + " is not a note");
      bar.steps.push_back(std::move(*step));
    }
    return bar;
  }

  int line_ = 0;
  Score score_;
  std::map<std::string, Chord> chords_;
  std::map<std::string, Section> sections_;
  // Points into `sections_`, and is null until the first section.
  Section* section_ = nullptr;
  std::set<std::string> begun_;
  std::vector<std::string> written_order_;
  std::vector<std::string> form_;
  // 0 means no form, as lines count from 1.
  int form_line_ = 0;
};

}  // namespace

Score ParseScore(std::istream& text) { return Parser().Parse(text); }

}  // namespace featherfield::sound
