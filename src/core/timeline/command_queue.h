#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <mutex>

#include "platform/scene/worker.h"

namespace featherfield {

// How a worker thread gets things done in the scene: it queues commands, and the main thread runs
// them in that order.
class CommandQueue {
 public:
  using Command = std::function<void()>;

  void Push(Command command);
  // Sleeps for `first`, then `poll` at a time until every command has been run. Answers false when
  // the thread is to end.
  [[nodiscard]] bool SleepUntilDone(Worker::Thread& thread, std::chrono::milliseconds first,
                                    std::chrono::milliseconds poll) const;

  // The rest is for the main thread. A command runs outside the lock, and counts as queued until it
  // has finished. Answers false when there was none.
  bool RunOne();
  void RunAll();

 private:
  bool IsEmpty() const;

  mutable std::mutex mutex_;
  std::deque<Command> commands_;
};

}  // namespace featherfield
