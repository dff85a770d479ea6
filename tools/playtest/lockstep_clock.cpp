#include "playtest/lockstep_clock.h"

#include <algorithm>
#include <utility>

namespace featherfield {

class LockstepClock::Turn final : public Sleeper {
 public:
  explicit Turn(LockstepClock& clock) : clock_(clock) {
    const std::lock_guard lock(clock_.mutex_);
    due = clock_.Now();
    clock_.turns_.push_back(this);
  }

  ~Turn() override {
    const std::lock_guard lock(clock_.mutex_);
    std::erase(clock_.turns_, this);
    clock_.fellAsleep_.notify_one();
  }

  bool Sleep(std::chrono::milliseconds duration, std::stop_token stop) override {
    // Every sleep after the first takes some time, or a polling worker would never end a frame.
    const std::chrono::milliseconds shortest(std::exchange(begun_, true) ? 1 : 0);
    std::unique_lock lock(clock_.mutex_);
    due += std::max(duration, shortest);
    awake = false;
    clock_.fellAsleep_.notify_one();
    wake.wait(lock, stop, [this] { return awake; });
    awake = true;
    return !stop.stop_requested();
  }

  std::chrono::milliseconds due;
  bool awake = true;  // Also on its way to its first sleep.
  std::condition_variable_any wake;

 private:
  LockstepClock& clock_;
  bool begun_ = false;
};

std::chrono::local_seconds LockstepClock::LocalTime() const {
  const std::lock_guard lock(mutex_);
  return start_ + std::chrono::floor<std::chrono::seconds>(Now());
}

// In whole milliseconds, so that sleeps which end together are not told apart by rounding.
std::chrono::milliseconds LockstepClock::Now() const {
  return std::chrono::round<std::chrono::milliseconds>(std::chrono::duration<double>(seconds_));
}

std::unique_ptr<Sleeper> LockstepClock::NewSleeper() { return std::make_unique<Turn>(*this); }

void LockstepClock::Advance(double seconds) {
  std::unique_lock lock(mutex_);
  seconds_ += seconds;
  while (true) {
    fellAsleep_.wait(lock, [this] { return std::ranges::none_of(turns_, &Turn::awake); });
    const auto next = std::ranges::min_element(turns_, {}, &Turn::due);
    if (next == turns_.end() || (*next)->due > Now()) return;
    (*next)->awake = true;
    (*next)->wake.notify_one();
  }
}

void LockstepClock::Skip(std::chrono::seconds duration) {
  const std::lock_guard lock(mutex_);
  start_ += duration;
}

}  // namespace featherfield
