#pragma once

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/services/clock.h"

namespace featherfield {

// A clock that moves only when it is told to. Workers run only inside Advance, one at a time, so
// they interleave with the frames and with each other in the same way on every run.
class LockstepClock final : public Clock {
 public:
  explicit LockstepClock(std::chrono::local_seconds start) : start_(start) {}

  std::chrono::local_seconds LocalTime() const override;
  std::unique_ptr<Sleeper> NewSleeper() override;

  // Wakes the workers whose sleeps end within that time, the earliest first and then the oldest
  // first, and returns when all of them sleep again.
  void Advance(double seconds);
  // Moves the wall clock alone.
  void Skip(std::chrono::seconds duration);

 private:
  class Turn;

  std::chrono::milliseconds Now() const;

  mutable std::mutex mutex_;
  std::condition_variable fellAsleep_;
  std::chrono::local_seconds start_;
  double seconds_ = 0;
  std::vector<Turn*> turns_;  // Oldest first.
};

}  // namespace featherfield
