/*
 * Turns an arranged score into finished audio. `PlayNotes` renders each distinct tone once, adds
 * it to a stereo mix and a mono room send, and lays the reverberation on top. `Mix` then filters
 * out the lowest frequencies, folds the tail of a loop onto its start or trims that of an effect,
 * and scales the result to the score's loudness. That scaling comes last because the earlier steps
 * change the loudness.
 */
#include "sound/mixer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <utility>

#include "sound/arrangement.h"
#include "sound/measure.h"
#include "sound/room.h"
#include "sound/tone.h"

namespace featherfield::sound {
namespace {

// No player strikes twice alike. In a loop each note is a little late, and louder or softer.
constexpr double kMostLateSeconds = 0.006;
constexpr double kMostUnevenDecibels = 0.9;
constexpr std::uint32_t kNoiseVariants = 3;

constexpr double kRumbleHertz = 25;
constexpr double kEffectEndDecibels = -54;  // Below the effect's peak.
constexpr double kEffectFadeSeconds = 0.01;

// `audio` and `send` grow together through `lengthen`, since `AddRoom` needs them equally long.
Audio PlayNotes(const Score& score, const Arrangement& arrangement) {
  Audio audio(FrameCount(arrangement.length));
  std::vector<float> send(audio.size());
  const auto lengthen = [&](std::size_t frames) {
    audio.resize(std::max(audio.size(), frames));
    send.resize(audio.size());
  };

  // Repeated notes share one rendering. Level, pan and lateness are left out of the key because
  // they are applied afterwards, as the samples are added.
  std::map<std::pair<const Instrument*, Tone>, std::vector<float>> rendered;
  Noise chance(1);
  const double looseness = score.loops ? 1 : 0;
  std::uint32_t count = 0;
  for (const Note& note : arrangement.notes) {
    const Voice& voice = *note.voice;
    const bool is_all_noise = voice.instrument->partials.empty();
    // Repeats of a sound made of noise alone would be identical, so such notes take seeds 0, 1, 2,
    // 0 and so on. Notes with partials keep seed 0 and so share more renderings.
    const Tone tone{note.from, note.to, FrameCount(note.length),
                    is_all_noise ? count++ % kNoiseVariants : 0};
    const auto [entry, is_new] = rendered.try_emplace({voice.instrument, tone});
    if (is_new) entry->second = RenderTone(*voice.instrument, tone);
    const std::vector<float>& samples = entry->second;

    const double late = looseness * kMostLateSeconds * std::abs(chance.Next());
    const double uneven = looseness * kMostUnevenDecibels * chance.Next();
    const double level = note.accent * FromDecibels(voice.gain + uneven);
    // Maps pan -1..1 to a quarter turn, so the squares of the two gains sum to the squared level.
    // A centred voice gets about 0.707 of its level on each side, and one at -1 is wholly on the
    // left.
    const double angle = (voice.pan + 1) * std::numbers::pi / 4;
    const auto left = static_cast<float>(level * std::cos(angle));
    const auto right = static_cast<float>(level * std::sin(angle));
    const auto to_room = static_cast<float>(level * voice.room * score.room);

    const std::size_t start = FrameCount(note.start + late);
    lengthen(start + samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
      audio[start + i].left += left * samples[i];
      audio[start + i].right += right * samples[i];
      send[start + i] += to_room * samples[i];
    }
  }

  // Adds silence after the last note for the echoes to ring in; `AddRoom` does not lengthen
  // anything itself.
  lengthen(audio.size() + FrameCount(kRoomSeconds));
  AddRoom(send, audio);
  return audio;
}

// Takes any constant offset with it.
void RemoveRumble(Audio& audio) {
  constexpr auto kRate = static_cast<float>(2 * std::numbers::pi * kRumbleHertz / kSampleRate);
  // A slow running average of the output, which is subtracted from each coming frame: a one-pole
  // high-pass filter.
  Frame rumble;
  for (Frame& frame : audio) {
    frame.left -= rumble.left;
    frame.right -= rumble.right;
    rumble.left += kRate * frame.left;
    rumble.right += kRate * frame.right;
  }
}

// Every stage before this one is linear, so the sum is just what endless repeats would sound like.
void WrapTail(Audio& audio, std::size_t length) {
  for (std::size_t i = length; i < audio.size(); ++i) {
    // The remainder lets a tail longer than the loop wrap more than once: with a length of 100,
    // frame 250 lands on frame 50.
    audio[i % length].left += audio[i].left;
    audio[i % length].right += audio[i].right;
  }
  audio.resize(length);
}

void Scale(Frame& frame, double factor) {
  frame.left *= static_cast<float>(factor);
  frame.right *= static_cast<float>(factor);
}

void TrimTail(Audio& audio) {
  const double floor = FromDecibels(Measure(audio, false).peak + kEffectEndDecibels);
  const std::size_t fade = FrameCount(kEffectFadeSeconds);
  const auto last_heard = std::find_if(audio.rbegin(), audio.rend(), [&](const Frame& frame) {
    return std::max(std::abs(frame.left), std::abs(frame.right)) > floor;
  });
  // The distance from `last_heard` to `rend()` is the number of frames up to and including the
  // last one heard. The added fade also guarantees enough frames for the loop below, even if none
  // was heard.
  audio.resize(audio.rend() - last_heard + fade);
  // Counts back from the end, so the very last frame is scaled to 0.
  for (std::size_t i = 0; i < fade; ++i) {
    Scale(audio[audio.size() - 1 - i], static_cast<double>(i) / fade);
  }
}

}  // namespace

Audio Mix(const Score& score) {
  const Arrangement arrangement = Arrange(score);
  Audio audio = PlayNotes(score, arrangement);
  RemoveRumble(audio);
  if (score.loops) {
    WrapTail(audio, FrameCount(arrangement.length));
  } else {
    TrimTail(audio);
  }

  const double loudness = Measure(audio, score.loops).loudness;
  // Silence has no finite loudness, and a gain worked out from it would ruin the samples.
  // Otherwise a sound at -30 dB with a target of -24 is raised by 6 dB.
  if (std::isfinite(loudness)) {
    const double factor = FromDecibels(score.loudness - loudness);
    for (Frame& frame : audio) Scale(frame, factor);
  }
  return audio;
}

}  // namespace featherfield::sound
