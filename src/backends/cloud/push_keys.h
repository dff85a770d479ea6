#pragma once

#include <array>
#include <chrono>
#include <random>
#include <string>

namespace featherfield {

// Keys that any number of devices can make without asking each other: 8 characters of time, then 12
// random ones. They sort in the order they were made, even when the clock stands or is set back.
class PushKeys {
 public:
  std::string Next(std::chrono::milliseconds sinceEpoch);

 private:
  std::random_device entropy_;
  std::chrono::milliseconds latest_{-1};
  std::array<unsigned, 12> tail_{};
};

}  // namespace featherfield
