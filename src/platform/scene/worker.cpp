/*
 * Runs a body on a new thread with a sleeper of its own, after the previous thread has ended.
 */
#include "platform/scene/worker.h"

#include <memory>
#include <utility>

namespace featherfield {

void Worker::Start(Clock& clock, std::function<void(Thread&)> body) {
  Stop();
  thread_ = std::jthread(
      [run = std::move(body)](std::stop_token stop, std::unique_ptr<Sleeper> sleeper) {
        Thread thread(*sleeper, std::move(stop));
        // A stop requested before this first sleep is over means the body never runs.
        if (thread.Sleep(std::chrono::milliseconds(0))) run(thread);
      },
      clock.NewSleeper());
}

}  // namespace featherfield
