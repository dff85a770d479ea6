/*
 * Follows short scores, written inline, through the stages that turn text into sound: parsing,
 * arranging, mixing, measuring and writing as WAV. The early tests compare exact notes and error
 * messages, and the later ones judge the mixed audio by its pitch, loudness and faults. Mistakes
 * in a score surface as ScoreError, while faults in finished audio come back as text.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <sstream>
#include <string>

#include "sound/arrangement.h"
#include "sound/measure.h"
#include "sound/mixer.h"
#include "sound/score_parser.h"
#include "sound/wav_writer.h"

namespace featherfield::sound {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

Score Parse(const std::string& text) {
  std::istringstream stream(text);
  return ParseScore(stream);
}

// "none" stands for no fault, so tests can compare plain strings. `loops` says whether the end has
// to join the start.
std::string FaultOf(const Audio& audio, bool loops) {
  return FindFault(Measure(audio, loops)).value_or("none");
}

TEST(Synthesiser, ArrangesFormChordsHoldsAndSwing) {
  // One beat a second and one beat a bar make each bar a second long, and swing splits its two
  // steps into 0.75 and 0.25. B comes first: its single bar "1 2" repeats under two bars of
  // chords, giving C2 G2, then D2 from chord D and G2 from chord C. In A the two "low" lines
  // follow one another, so "-" prolongs the last chord from 0.25 to 1 second.
  const Score score = Parse(R"(
    tempo 60
    beats 1
    swing 0.75
    form B A
    voice low bass steps=2
    chord C C2 G2
    chord D D2 A2
    section A
      low    | F#4 C4+Eb4 |   # The chord is held over the bar line.
      low    | -   .      |
    section B like A
      chords | C | D C |
      low    | 1 2 |
  )");
  const Arrangement arrangement = Arrange(score);

  using Played = std::tuple<int, double, double>;
  std::vector<Played> played;
  for (const Note& note : arrangement.notes)
    played.emplace_back(note.from, note.start, note.length);
  EXPECT_THAT(played, ElementsAre(Played{36, 0, 0.75}, Played{43, 0.75, 0.25}, Played{38, 1, 0.75},
                                  Played{43, 1.75, 0.25}, Played{66, 2, 0.75}, Played{60, 2.75, 1},
                                  Played{63, 2.75, 1}));
  EXPECT_EQ(arrangement.length, 4);
}

TEST(Synthesiser, NamesTheLineOfEveryMistake) {
  const struct {
    const char* text;  // Starts on line 4.
    int line;
    const char* message;
  } cases[] = {
      {"v | C4 C4 | C4 |", 4, "bar 2 of this line has 1 steps, not 2"},
      {"v | C4 H4 |", 4, "'H4' is not a note"},
      {"v | C4 C4+ |", 4, "'C4+' is not a note"},
      {"w | C4 C4 |", 4, "no voice or keyword 'w'"},
      {"\nv | . - |", 5, "no note to hold"},
      {"v | 1 . |", 4, "needs a 'chords' line"},
      {"chords | C |\nv | 2 . |", 5, "chord 'C' has no note 2"},
      {"chords | C | C | C |\nv | 1 . | 1 . |", 3, "do not fit"},
      {"form A B\nv | C4 . |", 4, "no section 'B'"},
      {"voice w kazoo", 4, "no instrument 'kazoo'"},
      {"voice w harp steps=0", 4, "from 1 to 64"},
      {"section A", 4, "declared twice"},
      {"", 3, "empty"},
  };
  for (const auto& [text, line, message] : cases) {
    SCOPED_TRACE(text);
    try {
      // Parsing and arranging both run inside the try, so a case passes whichever of them finds
      // the mistake.
      Arrange(Parse(std::string("voice v harp steps=2\nchord C C3\nsection A\n") + text));
      ADD_FAILURE() << "accepted";
    } catch (const ScoreError& error) {
      EXPECT_EQ(error.line(), line);
      EXPECT_THAT(error.what(), HasSubstr(message));
    }
  }
}

TEST(Synthesiser, PlaysInTune) {
  const Audio audio = Mix(Parse("voice v flute steps=1\nsection A\nv A4"));
  int cycles = 0;
  // Counts upward zero crossings, one per cycle, over one second from the middle of the note. A4
  // is 440 Hz; the window may cut a cycle at either end, hence the tolerance of 1.
  for (std::size_t i = FrameCount(0.5); i < FrameCount(1.5); ++i) {
    cycles += audio[i - 1].left < 0 && audio[i].left >= 0;
  }
  EXPECT_NEAR(cycles, 440, 1);
}

TEST(Synthesiser, ALoopsLastNoteRingsOnAtItsStart) {
  // Three rests come before the only note, so whatever sounds in the first tenth of a second must
  // be its tail, carried over the seam.
  const Score score = Parse("loop\nroom 0.3\nvoice v music_box steps=4\nsection A\nv . . . C5");
  const Audio audio = Mix(score);

  EXPECT_EQ(audio.size(), FrameCount(2));
  EXPECT_GT(Measure(Audio(audio.begin(), audio.begin() + FrameCount(0.1)), false).loudness, -35);
  EXPECT_EQ(FaultOf(audio, true), "none");
  // Mixing the same score twice must give identical samples, not just similar ones.
  EXPECT_TRUE(audio == Mix(score));
}

TEST(Synthesiser, RefusesSilenceClippingAndAJumpAtTheSeam) {
  EXPECT_THAT(FaultOf(Mix(Parse("voice v harp\nsection A\nv .")), false), HasSubstr("silent"));
  EXPECT_THAT(FaultOf(Mix(Parse("loudness -3\nvoice v harp steps=1\nsection A\nv C4")), false),
              HasSubstr("clips"));

  Audio hum;
  // A cycle takes 100 frames, so the loop closes smoothly as long as the sample rate is a multiple
  // of 100.
  for (int i = 0; i < kSampleRate; ++i) {
    const auto sample = static_cast<float>(0.1 * std::sin(2 * std::numbers::pi * i / 100));
    hum.push_back({sample, sample});
  }
  EXPECT_EQ(FaultOf(hum, true), "none");
  // Now the last frame lies 6 frames short of a full cycle, at about -0.037, and the first is 0.
  // Neighbouring frames elsewhere differ by at most about 0.006, so this step stands out.
  hum.resize(hum.size() - 5);
  EXPECT_THAT(FaultOf(hum, true), HasSubstr("seam"));
}

TEST(Synthesiser, WritesLittleEndianStereoPcm) {
  using namespace std::string_literals;
  std::ostringstream wav;
  WriteWav({{1, -1}}, wav);
  // The s suffix keeps the zero bytes; a plain literal would end at the first one. The last four
  // bytes are the frame, left before right: 1 becomes 32767 and -1 becomes -32767.
  EXPECT_EQ(wav.str(),
            "RIFF\x28\0\0\0WAVEfmt \x10\0\0\0\1\0\2\0\x44\xac\0\0\x10\xb1\2\0\4\0\x10\0"
            "data\4\0\0\0\xff\x7f\x01\x80"s);
}

}  // namespace
}  // namespace featherfield::sound
