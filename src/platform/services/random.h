#pragma once

#include <cstdint>
#include <random>

namespace featherfield {

class Random {
 public:
  virtual ~Random() = default;

  // From `low` up to but not including `high`; `low` when that range is empty.
  virtual int Int(int low, int high) = 0;
  // From `low` to `high`, both included.
  virtual float Float(float low, float high) = 0;
};

// The same seed gives the same draws with every compiler and standard library.
class SeededRandom : public Random {
 public:
  explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}

  int Int(int low, int high) override;
  float Float(float low, float high) override;

 private:
  std::mt19937_64 engine_;
};

}  // namespace featherfield
