#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/services/random.h"

namespace featherfield {

// Seeded draws, of which a test can dictate the next few. A scripted value that its draw could
// never have given throws std::logic_error.
class ScriptedRandom final : public Random {
 public:
  // The arguments of a draw.
  template <typename T>
  struct Range {
    T low;
    T high;

    bool operator==(const Range&) const = default;
  };

  explicit ScriptedRandom(std::uint64_t seed) : seeded_(seed) {}

  // For the next draw, whatever its range.
  void NextInt(int value) { ints_.push_back({std::nullopt, value}); }
  void NextFloat(float value) { floats_.push_back({std::nullopt, value}); }
  // For the next draw of exactly that range. Other draws, such as a dove's wandering, pass it by.
  void NextInt(Range<int> range, int value);
  void NextFloat(Range<float> range, float value);

  // How many scripted values have not been drawn yet.
  std::size_t Pending() const { return ints_.size() + floats_.size(); }

  int Int(int low, int high) override;
  float Float(float low, float high) override;

 private:
  template <typename T>
  struct Scripted {
    std::optional<Range<T>> range;
    T value;
  };

  template <typename T>
  static std::optional<T> Take(std::vector<Scripted<T>>& queue, Range<T> range);

  SeededRandom seeded_;
  std::vector<Scripted<int>> ints_;
  std::vector<Scripted<float>> floats_;
};

}  // namespace featherfield
