#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/scene/frame_time.h"
#include "platform/scene/routine.h"

namespace featherfield {

class Component;

// Runs the routines of every component, in the order they were started.
class Scheduler {
 public:
  explicit Scheduler(const FrameTime& time) : time_(time) {}

  // Runs the routine up to its first wait.
  RoutineId Start(const Component& owner, Routine routine);
  // A routine that stops itself goes on to its next wait.
  void Stop(RoutineId id);
  void StopAll(const Component& owner);

  void ResumeDue();
  // Frees the routines that have ended. Must not be called from inside one.
  void Sweep();

 private:
  struct Task {
    RoutineId id;
    const Component* owner;
    Routine routine;
    Routine::Progress progress{};
    double due = 0;
    std::uint64_t lastFrame = 0;
    bool ended = false;
  };

  double Now(Wait::Kind kind) const;
  void Resume(Task& task);

  const FrameTime& time_;
  std::vector<std::unique_ptr<Task>> tasks_;
  unsigned long long started_ = 0;
};

}  // namespace featherfield
