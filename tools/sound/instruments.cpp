/*
 * Builds a fixed table of instruments by name, each a recipe of partials, noise and envelope
 * settings. Most partials are written out by hand, while the guitar and harp get theirs from
 * PluckedString. The table is made on the first call to Instruments and shared from then on.
 */
#include "sound/instruments.h"

#include <cmath>
#include <numbers>

namespace featherfield::sound {
namespace {

// A string plucked at `position` along its length, whose higher harmonics die sooner.
std::vector<Partial> PluckedString(int harmonics, double position, double level, double fade) {
  std::vector<Partial> partials;
  for (int n = 1; n <= harmonics; ++n) {
    // A harmonic with a node where the string is plucked stays silent: at 0.5, the second gives
    // sin(pi), which is 0. The power makes higher ones weaker, and a negative level merely flips
    // the phase.
    const double shape = std::sin(std::numbers::pi * n * position) / std::pow(n, 1.6);
    // Stiffness stretches the upper harmonics slightly, so the twelfth lies at about 12.07. The
    // fade is divided by 1 for the first and by 4.85 for the twelfth, which takes the guitar's 3.2
    // down to about 0.66.
    partials.push_back({.ratio = n * (1 + 0.00004 * n * n),
                        .level = level * shape,
                        .fade = fade / (0.65 + 0.35 * n)});
  }
  return partials;
}

std::map<std::string, Instrument> MakeInstruments() {
  std::map<std::string, Instrument> all;

  // Struck bars and tines. Their overtones are not harmonic.
  all["marimba"] = {.partials = {{1, 1, 2.2}, {3.98, 0.24, 0.5}, {9.2, 0.04, 0.12}},
                    .noise = {.ratio = 2, .level = 0.12, .fade = 0.04},
                    .release = 1.2,
                    .damping = 0.6};
  // The partial at 1.002 beats slowly against the fundamental: at 440 Hz they are 0.88 Hz apart, a
  // little under one beat a second.
  all["music_box"] = {
      .partials = {{1, 0.65, 5}, {1.002, 0.15, 4}, {2, 0.14, 2.4}, {3, 0.04, 1}, {6.27, 0.05, 0.4}},
      .attack = 0.0015,
      .release = 2.5,
      .damping = 0.45};
  // The ratios 2.76 and 5.4 are close to those of a freely vibrating bar.
  all["bell"] = {
      .partials = {{1, 0.8, 1.1}, {1.004, 0.2, 0.9}, {2.76, 0.14, 0.4}, {5.4, 0.03, 0.1}},
      .attack = 0.001,
      .release = 1.5};

  // Strings.
  all["guitar"] = {.partials = PluckedString(12, 0.17, 1.3, 3.2),
                   .attack = 0.003,
                   .release = 0.35,
                   .damping = 0.4};
  all["harp"] = {
      .partials = PluckedString(8, 0.29, 1, 3.5), .attack = 0.004, .release = 1.6, .damping = 0.5};
  // Rich in its second and third harmonics, which is all that a small speaker plays of it.
  all["bass"] = {
      .partials = {{1, 0.8, 3.5}, {2, 0.5, 2.2}, {3, 0.22, 1.2}, {4, 0.09, 0.7}, {5, 0.04, 0.4}},
      .attack = 0.008,
      .release = 0.2};

  // Held tones.
  all["flute"] = {.partials = {{1, 0.55}, {2, 0.12}, {3, 0.045}, {4, 0.01}},
                  .noise = {.ratio = 2, .level = 0.012, .sharpness = 3},
                  .attack = 0.055,
                  .release = 0.25,
                  .vibrato = 0.11,
                  .bend = -0.25};
  // The second harmonic is far weaker than the third, which gives the hollow tone of a clarinet.
  all["reed"] = {
      .partials = {{1, 0.6, 5}, {2, 0.06, 3}, {3, 0.19, 2.5}, {5, 0.07, 1.4}, {7, 0.02, 0.8}},
      .attack = 0.012,
      .release = 0.15,
      .vibrato = 0.09,
      .bend = -0.5};
  all["keys"] = {
      .partials = {{1, 0.8, 3.5}, {2, 0.3, 1.8}, {3, 0.1, 1}, {4, 0.06, 0.6}, {7, 0.025, 0.2}},
      .attack = 0.004,
      .release = 0.22,
      .damping = 0.3};
  // Partials slightly off 1, 2 and 3 drift against each other, so a held chord keeps moving.
  all["pad"] = {.partials = {{1, 0.35}, {0.997, 0.12}, {1.004, 0.1}, {2.002, 0.1}, {2.996, 0.04}},
                .attack = 0.45,
                .release = 1};

  // Percussion.
  all["kick"] = {.partials = {{1, 1, 0.3}, {2, 0.25, 0.12}},
                 .attack = 0.003,
                 .release = 1,
                 .bend = 14,
                 .own_pitch = 34};
  // Mostly noise, with a brief low thump from a partial far below the instrument's pitch.
  all["brush"] = {.partials = {{0.07, 0.15, 0.12}},
                  .noise = {.level = 0.5, .fade = 0.3, .sharpness = 0.6},
                  .attack = 0.008,
                  .release = 1,
                  .own_pitch = 100};
  // With no partials the noise is the whole sound, as in the clap and the air.
  all["shaker"] = {.noise = {.level = 0.6, .fade = 0.11, .sharpness = 1.2},
                   .attack = 0.012,
                   .release = 1,
                   .own_pitch = 114};
  all["clap"] = {.noise = {.level = 0.8, .fade = 0.14, .sharpness = 1.1},
                 .attack = 0.003,
                 .release = 1,
                 .own_pitch = 89};
  // The noise fades much sooner than the partials, so it is heard only as the click of the stroke.
  all["woodblock"] = {.partials = {{1, 1, 0.1}, {2.57, 0.22, 0.04}},
                      .noise = {.ratio = 2, .level = 0.15, .fade = 0.015},
                      .attack = 0.001,
                      .release = 1,
                      .own_pitch = 81};

  // For effects, and made to slide.
  all["bubble"] = {.partials = {{1, 1, 0.45}, {2, 0.1, 0.2}}, .attack = 0.004, .release = 0.06};
  all["air"] = {
      .noise = {.level = 0.6, .fade = 0.9, .sharpness = 1.3}, .attack = 0.02, .release = 0.12};
  return all;
}

}  // namespace

const std::map<std::string, Instrument>& Instruments() {
  // Initialised once, even if threads race to the first call. The map does not change afterwards,
  // so pointers to its entries stay valid until the program's statics are destroyed.
  static const std::map<std::string, Instrument> instruments = MakeInstruments();
  return instruments;
}

}  // namespace featherfield::sound
