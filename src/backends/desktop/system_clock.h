#pragma once

#include <chrono>

#include "platform/services/clock.h"

namespace featherfield {

class SystemClock final : public Clock {
 public:
  SystemClock();

  std::chrono::local_seconds LocalTime() const override;
  std::unique_ptr<Sleeper> NewSleeper() override;

 private:
  // The device's clock is read only once, for this; from then on time is counted from boot.
  std::chrono::system_clock::time_point bootedAt_;
};

}  // namespace featherfield
