/*
 * Renders one note of an instrument as mono samples. `RenderTone` works in short blocks: `HertzAt`
 * gives the pitch for the block, the oscillators and the noise add themselves to it, and the
 * attack and release then shape the sum. Sources fade by themselves and are dropped once
 * inaudible, and the note ends when none is left. Its length is therefore not known beforehand and
 * usually exceeds the time it is held.
 */
#include "sound/tone.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

#include "sound/audio.h"

namespace featherfield::sound {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kInaudible = 1e-4;
constexpr double kHighestHertz = 12000;  // Higher partials add only shrillness.
constexpr int kMiddleC = 60;
constexpr double kBendSeconds = 0.018;
constexpr double kVibratoHertz = 5.1;
constexpr double kVibratoOnsetSeconds = 0.5;
// Pitch is worked out once for this many frames: under a millisecond.
constexpr std::size_t kBlockFrames = 32;

// What a level is multiplied by each frame.
double FadeFactor(double fade) { return std::pow(FromDecibels(-60), 1 / (fade * kSampleRate)); }

double HertzAt(const Instrument& instrument, const Tone& tone, std::size_t frame) {
  const double seconds = static_cast<double>(frame) / kSampleRate;
  // Reaches 1 exactly when the note is let go and stays there. The added ones also keep a note
  // held for 0 frames from dividing by zero.
  const double slid = std::min(1.0, (frame + 1.0) / (tone.held_frames + 1.0));
  // The vibrato swells in over the first half second, so short notes hardly waver.
  const double vibrato = instrument.vibrato * std::min(1.0, seconds / kVibratoOnsetSeconds) *
                         std::sin(2 * kPi * kVibratoHertz * seconds);
  const double pitch = std::lerp(tone.from, tone.to, slid) + vibrato +
                       instrument.bend * std::exp(-seconds / kBendSeconds);
  // Pitch 69 is 440 Hz, and every 12 semitones double it: middle C, 60, comes to about 261.6 Hz.
  return 440 * std::exp2((pitch - 69) / 12);
}

// A fading sine wave: a point that turns about the origin and spirals in.
class Oscillator {
 public:
  // Starts on the x axis while the output is y, so the wave begins at 0 rather than with a jump.
  Oscillator(const Partial& partial, double fade_scale)
      : ratio_(partial.ratio), fade_(FadeFactor(partial.fade * fade_scale)), x_(partial.level) {}

  // The radius is the present amplitude wherever the wave is in its cycle, so a zero crossing is
  // not mistaken for silence.
  double Level() const { return std::sqrt(x_ * x_ + y_ * y_); }

  // The point carries over from block to block, so a new pitch changes the speed of turning
  // without a break in the wave.
  void AddTo(std::span<float> block, double note_hertz) {
    const double angle = 2 * kPi * note_hertz * ratio_ / kSampleRate;
    const double cosine = fade_ * std::cos(angle);
    const double sine = fade_ * std::sin(angle);
    for (float& sample : block) {
      sample += static_cast<float>(y_);
      // Held in a local because the next line still needs the old `x_`.
      const double x = x_ * cosine - y_ * sine;
      y_ = x_ * sine + y_ * cosine;
      x_ = x;
    }
  }

 private:
  double ratio_;
  double fade_;
  double x_;
  double y_ = 0;
};

// A state-variable band-pass filter, which stays stable while its centre slides.
class BandPass {
 public:
  void Tune(double hertz, double sharpness) {
    // The tangent is usable only below half the sample rate; `NoiseSource` caps the centre before
    // tuning.
    gain_ = std::tan(kPi * hertz / kSampleRate);
    width_ = 1 / sharpness;
  }

  double Filter(double input) {
    const double band = (band_ + gain_ * (input - low_)) / (1 + gain_ * (gain_ + width_));
    band_ = 2 * band - band_;
    low_ += 2 * gain_ * band;
    // Scaling by the width makes the gain 1 at the centre, whatever the sharpness.
    return band * width_;
  }

 private:
  double gain_ = 0;
  double width_ = 1;
  double band_ = 0;
  double low_ = 0;
};

// Filtered twice: one filter's skirts let through enough treble to hiss.
class NoiseSource {
 public:
  NoiseSource(const NoiseBand& band, std::uint32_t seed)
      : band_(band), fade_(FadeFactor(band.fade)), level_(band.level), noise_(seed) {}

  double Level() const { return level_; }

  void AddTo(std::span<float> block, double note_hertz) {
    const double hertz = std::min(note_hertz * band_.ratio, kHighestHertz);
    first_.Tune(hertz, band_.sharpness);
    second_.Tune(hertz, band_.sharpness);
    // A narrow band holds less of the noise; this keeps it as loud as a wide one.
    const double make_up = std::sqrt(band_.sharpness * kSampleRate / hertz);
    for (float& sample : block) {
      sample += static_cast<float>(level_ * make_up * second_.Filter(first_.Filter(noise_.Next())));
      level_ *= fade_;
    }
  }

 private:
  NoiseBand band_;
  double fade_;
  double level_;
  Noise noise_;
  BandPass first_;
  BandPass second_;
};

}  // namespace

std::vector<float> RenderTone(const Instrument& instrument, const Tone& tone) {
  // With a damping of 1, a note an octave above middle C fades in half the time, and one an octave
  // below in twice the time.
  const double fade_scale = std::exp2(instrument.damping * (kMiddleC - tone.from) / 12);
  // Both ends of the note count, so a partial that an upward slide would carry past the limit is
  // left out from the start.
  const double top_hertz =
      std::max(HertzAt(instrument, tone, 0), HertzAt(instrument, tone, tone.held_frames));
  std::vector<Oscillator> oscillators;
  for (const Partial& partial : instrument.partials) {
    if (partial.ratio * top_hertz < kHighestHertz) oscillators.emplace_back(partial, fade_scale);
  }
  NoiseSource noise(instrument.noise, tone.noise_seed);

  const std::size_t attack_frames = FrameCount(instrument.attack);
  const double release_factor = FadeFactor(instrument.release);
  double release = 1;
  std::vector<float> samples;
  while (true) {
    // Multiplying by the release lets sustained partials end too: they hardly fade by themselves,
    // so without it the loop would run on for an enormous time.
    std::erase_if(oscillators,
                  [&](const Oscillator& o) { return o.Level() * release < kInaudible; });
    const bool has_noise = noise.Level() * release >= kInaudible;
    if (oscillators.empty() && !has_noise) return samples;

    const std::size_t start = samples.size();
    // The new frames are zero, which the sources need because they add to what is there.
    samples.resize(start + kBlockFrames);
    const std::span<float> block = std::span(samples).subspan(start);
    const double hertz = HertzAt(instrument, tone, start);
    for (Oscillator& oscillator : oscillators) oscillator.AddTo(block, hertz);
    if (has_noise) noise.AddTo(block, hertz);

    for (std::size_t i = start; i < samples.size(); ++i) {
      // Half a cosine rises from 0 to 1, passing 0.5 midway. With an attack of 0 frames the
      // division is not reached.
      const double attack = i < attack_frames ? (1 - std::cos(kPi * i / attack_frames)) / 2 : 1;
      // Applied frame by frame, so the release starts on the exact frame even in the middle of a
      // block.
      if (i >= tone.held_frames) release *= release_factor;
      samples[i] *= static_cast<float>(attack * release);
    }
  }
}

}  // namespace featherfield::sound
