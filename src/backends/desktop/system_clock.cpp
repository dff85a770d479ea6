/*
 * Tells local time and makes sleepers that can be interrupted. The time is a boot moment, fixed at
 * construction, plus the time since boot, so later changes to the device's clock do not move it.
 */
#include "backends/desktop/system_clock.h"

#include <condition_variable>
#include <ctime>
#include <mutex>

namespace featherfield {
namespace {

namespace chrono = std::chrono;

// Unlike the steady clock, this goes on while the machine is suspended.
chrono::nanoseconds SinceBoot() {
  timespec time{};
  clock_gettime(CLOCK_BOOTTIME, &time);
  return chrono::seconds(time.tv_sec) + chrono::nanoseconds(time.tv_nsec);
}

class SystemSleeper final : public Sleeper {
 public:
  bool Sleep(chrono::milliseconds duration, std::stop_token stop) override {
    std::unique_lock lock(mutex_);
    // The condition is never true, so a spurious wakeup does not cut the sleep short; only the
    // duration or a stop request ends it.
    stopped_.wait_for(lock, stop, duration, [] { return false; });
    return !stop.stop_requested();
  }

 private:
  std::mutex mutex_;
  std::condition_variable_any stopped_;
};

}  // namespace

SystemClock::SystemClock() : bootedAt_(chrono::system_clock::now() - SinceBoot()) {}

chrono::local_seconds SystemClock::LocalTime() const {
  const std::time_t now = chrono::system_clock::to_time_t(bootedAt_ + SinceBoot());
  std::tm local{};
  localtime_r(&now, &local);
  // The offset is in seconds east of UTC, daylight saving included: 12:00 UTC with 7200 becomes
  // 14:00.
  return chrono::local_seconds(chrono::seconds(now + local.tm_gmtoff));
}

std::unique_ptr<Sleeper> SystemClock::NewSleeper() { return std::make_unique<SystemSleeper>(); }

}  // namespace featherfield
