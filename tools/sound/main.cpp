// synthesise SCORE WAV    writes the sound, unless the score or the sound has a fault
// synthesise SCORE        prints its measurements instead

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <stdexcept>

#include "sound/measure.h"
#include "sound/mixer.h"
#include "sound/score_parser.h"
#include "sound/wav_writer.h"

namespace featherfield::sound {
namespace {

// The score is parsed, mixed and checked before the output file is opened, so a fault in the score
// or the sound leaves an existing WAV as it was.
void Synthesise(const std::string& score_path, const std::optional<std::string>& wav_path) {
  std::ifstream text(score_path);
  if (!text) throw std::runtime_error("cannot read " + score_path);
  const Score score = ParseScore(text);
  const Audio audio = Mix(score);

  const Measurements measurements = Measure(audio, score.loops);
  if (const std::optional<std::string> fault = FindFault(measurements)) {
    throw ScoreError(score.loudness_line, *fault + " (" + Describe(measurements) + ")");
  }
  if (!wav_path) {
    std::cout << score_path << ": " << Describe(measurements) << '\n';
    return;
  }
  std::ofstream wav(*wav_path, std::ios::binary);
  WriteWav(audio, wav);
  // Flushing pushes out buffered bytes while an error can still be reported. A file that failed to
  // open is caught here too.
  if (!wav.flush()) throw std::runtime_error("cannot write " + *wav_path);
}

}  // namespace
}  // namespace featherfield::sound

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::cerr << "usage: synthesise SCORE [WAV]\n";
    return EXIT_FAILURE;
  }
  try {
    featherfield::sound::Synthesise(argv[1],
                                    argc == 3 ? std::optional<std::string>(argv[2]) : std::nullopt);
    return EXIT_SUCCESS;
  } catch (const featherfield::sound::ScoreError& error) {
    // A `ScoreError` is also a `std::exception`, so its handler must come first or the line number
    // would be lost.
    std::cerr << argv[1] << ':' << error.line() << ": error: " << error.what() << '\n';
  } catch (const std::exception& error) {
    std::cerr << "synthesise: " << error.what() << '\n';
  }
  return EXIT_FAILURE;
}
