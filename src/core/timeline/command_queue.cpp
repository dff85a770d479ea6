/*
 * Passes work from a worker to the main thread through a deque under a mutex, and lets the worker
 * wait until that work is done.
 */
#include "core/timeline/command_queue.h"

#include <utility>

namespace featherfield {

void CommandQueue::Push(Command command) {
  const std::scoped_lock lock(mutex_);
  commands_.push_back(std::move(command));
}

bool CommandQueue::SleepUntilDone(Worker::Thread& thread, std::chrono::milliseconds first,
                                  std::chrono::milliseconds poll) const {
  if (!thread.Sleep(first)) return false;
  while (!IsEmpty()) {
    if (!thread.Sleep(poll)) return false;
  }
  return true;
}

bool CommandQueue::RunOne() {
  std::unique_lock lock(mutex_);
  if (commands_.empty()) return false;
  const Command command = std::move(commands_.front());
  // A command may itself call Push, which would deadlock if the lock were still held.
  lock.unlock();
  command();
  lock.lock();
  // Push adds only at the back, so the front is still the entry that has just run.
  commands_.pop_front();
  return true;
}

void CommandQueue::RunAll() {
  while (RunOne()) {
  }
}

bool CommandQueue::IsEmpty() const {
  const std::scoped_lock lock(mutex_);
  return commands_.empty();
}

}  // namespace featherfield
