#pragma once

#include <chrono>
#include <memory>
#include <stop_token>

namespace featherfield {

// One worker thread's place on the clock. It is made on the main thread, then used and destroyed
// by that worker alone.
class Sleeper {
 public:
  virtual ~Sleeper() = default;

  // Answers false, at once, when a stop is requested before or during the sleep.
  virtual bool Sleep(std::chrono::milliseconds duration, std::stop_token stop) = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;

  // The player's wall clock. Setting the device's clock during a run does not move it.
  virtual std::chrono::local_seconds LocalTime() const = 0;

  // A worker's first call is Sleep(0), so a test clock decides when it begins as well.
  virtual std::unique_ptr<Sleeper> NewSleeper() = 0;
};

}  // namespace featherfield
