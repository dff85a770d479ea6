/*
 * Answers each draw from a queue of scripted values if one matches, else from the seeded
 * generator. Ints and floats have separate queues, so their order relative to each other does not
 * matter.
 */
#include "playtest/scripted_random.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace featherfield {
namespace {

bool CanGive(ScriptedRandom::Range<int> range, int value) {
  // The upper bound is excluded, yet low is accepted even for an empty range: 5 to 5 can give 5.
  return value == range.low || (value > range.low && value < range.high);
}

bool CanGive(ScriptedRandom::Range<float> range, float value) {
  // Both ends count, and the bounds may come in either order.
  return value >= std::min(range.low, range.high) && value <= std::max(range.low, range.high);
}

template <typename T>
T Checked(ScriptedRandom::Range<T> range, T value) {
  if (CanGive(range, value)) return value;
  throw std::logic_error("a draw from " + std::to_string(range.low) + " to " +
                         std::to_string(range.high) + " cannot give the scripted " +
                         std::to_string(value));
}

}  // namespace

void ScriptedRandom::NextInt(Range<int> range, int value) {
  // With the range known, an impossible value throws here rather than at the draw.
  ints_.push_back({range, Checked(range, value)});
}

void ScriptedRandom::NextFloat(Range<float> range, float value) {
  floats_.push_back({range, Checked(range, value)});
}

template <typename T>
std::optional<T> ScriptedRandom::Take(std::vector<Scripted<T>>& queue, Range<T> range) {
  // Takes the oldest entry that fits. With 2 queued for 0 to 3 and then 7 for any range, a draw
  // from 0 to 10 takes the 7 and leaves the 2.
  const auto next = std::ranges::find_if(
      queue, [range](const Scripted<T>& entry) { return !entry.range || *entry.range == range; });
  if (next == queue.end()) return std::nullopt;
  const T value = next->value;
  // Erased before the check, so a value that throws is used up.
  queue.erase(next);
  return Checked(range, value);
}

// The seeded draw is made either way, so scripting one value does not shift those after it.
int ScriptedRandom::Int(int low, int high) {
  return Take(ints_, {low, high}).value_or(seeded_.Int(low, high));
}

float ScriptedRandom::Float(float low, float high) {
  return Take(floats_, {low, high}).value_or(seeded_.Float(low, high));
}

}  // namespace featherfield
