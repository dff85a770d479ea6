/*
 * Reduces audio to a few figures and judges them against fixed limits. `Measure` walks the frames
 * for the peak and the channel sums, then leaves loudness to `LoudestRms` and the joint of a loop
 * to `Seam`. `FindFault` and `Describe` work from those figures alone, so audio measured once can
 * be both judged and printed.
 */
#include "sound/measure.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <sstream>

namespace featherfield::sound {
namespace {

constexpr double kEffectWindowSeconds = 0.1;
constexpr int kSeamFrames = 256;  // Compared with the seam, on each side of it.
constexpr double kSampleStep = 1.0 / 32767;

constexpr double kHighestPeak = -1;  // Resampling for the device can overshoot a little.
constexpr double kLowestLoudness = -50;
constexpr double kLargestOffset = 0.002;
constexpr double kLargestSeam = 2;

double Power(const Frame& frame) {
  return (frame.left * frame.left + frame.right * frame.right) / 2;
}

// Keeps a running sum of power over the last `window` frames. Shorter audio is still divided by
// the full window, so a steady 50 ms sound in a 100 ms window reads about 3 dB below its own RMS.
double LoudestRms(const Audio& audio, std::size_t window) {
  double sum = 0;
  double loudest = 0;
  for (std::size_t i = 0; i < audio.size(); ++i) {
    sum += Power(audio[i]);
    if (i >= window) sum -= Power(audio[i - window]);
    loudest = std::max(loudest, sum);
  }
  return std::sqrt(loudest / window);
}

// The second difference about frame `i` of a loop: tiny in a smooth wave, large at a click.
double Kink(const Audio& audio, std::ptrdiff_t i) {
  const std::ptrdiff_t size = std::ssize(audio);
  // `%` keeps the sign of a negative index, so the size is added back: in a loop of 100 frames, -1
  // becomes 99.
  const auto at = [&](std::ptrdiff_t n) { return audio[(n % size + size) % size]; };
  return std::max(std::abs(at(i - 1).left - 2 * at(i).left + at(i + 1).left),
                  std::abs(at(i - 1).right - 2 * at(i).right + at(i + 1).right));
}

double Seam(const Audio& audio) {
  // Starting from one sample step keeps the division below defined when the surroundings are
  // silent.
  double nearby = kSampleStep;
  for (int i = 1; i <= kSeamFrames; ++i) {
    nearby = std::max({nearby, Kink(audio, i), Kink(audio, -1 - i)});
  }
  // Frames -1 and 0 are the two whose neighbours lie across the joint. The loop above leaves them
  // out, or a click would raise the very yardstick it is held against.
  return std::max(Kink(audio, -1), Kink(audio, 0)) / nearby;
}

}  // namespace

Measurements Measure(const Audio& audio, bool loops) {
  if (audio.empty()) return {.peak = ToDecibels(0), .loudness = ToDecibels(0)};
  float peak = 0;
  double left = 0;
  double right = 0;
  for (const Frame& frame : audio) {
    peak = std::max({peak, std::abs(frame.left), std::abs(frame.right)});
    left += frame.left;
    right += frame.right;
  }
  const std::size_t window = loops ? audio.size() : FrameCount(kEffectWindowSeconds);
  return {.seconds = static_cast<double>(audio.size()) / kSampleRate,
          .peak = ToDecibels(peak),
          .loudness = ToDecibels(LoudestRms(audio, window)),
          .offset = std::max(std::abs(left), std::abs(right)) / audio.size(),
          .seam = loops ? Seam(audio) : 0};
}

// The first match wins, and a figure exactly at its limit passes.
std::optional<std::string> FindFault(const Measurements& measurements) {
  if (measurements.loudness < kLowestLoudness) return "the sound is silent";
  if (measurements.peak > kHighestPeak) return "the sound clips; lower its loudness";
  if (measurements.seam > kLargestSeam) return "the loop jumps at its seam";
  if (measurements.offset > kLargestOffset) return "the sound has a constant offset";
  return std::nullopt;
}

std::string Describe(const Measurements& measurements) {
  std::ostringstream text;
  // Two decimals would hide an offset near its limit of 0.002, hence the six.
  text << std::fixed << std::setprecision(2) << measurements.seconds << " s, peak "
       << measurements.peak << " dB, loudness " << measurements.loudness << " dB, seam "
       << measurements.seam << ", offset " << std::setprecision(6) << measurements.offset;
  return text.str();
}

}  // namespace featherfield::sound
