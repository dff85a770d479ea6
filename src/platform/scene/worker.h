#pragma once

#include <chrono>
#include <functional>
#include <stop_token>
#include <thread>

#include "platform/services/clock.h"

namespace featherfield {

// A background thread that sleeps on the platform clock. Its body touches no scene object, tween,
// bus or save store. Declare it after the members that the body uses, so it stops before they go.
class Worker {
 public:
  // The body's view of its own thread.
  class Thread {
   public:
    Thread(Sleeper& sleeper, std::stop_token stop) : sleeper_(sleeper), stop_(std::move(stop)) {}

    // Answers false, at once, when the thread is to end.
    [[nodiscard]] bool Sleep(std::chrono::milliseconds duration) {
      return sleeper_.Sleep(duration, stop_);
    }

   private:
    Sleeper& sleeper_;
    std::stop_token stop_;
  };

  // Stops the thread that is running, if there is one, before the new one begins.
  void Start(Clock& clock, std::function<void(Thread&)> body);
  // Wakes the thread and waits for it to end. Hold no lock that the body takes.
  void Stop() { thread_ = {}; }

 private:
  std::jthread thread_;
};

}  // namespace featherfield
