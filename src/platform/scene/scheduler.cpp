#include "platform/scene/scheduler.h"

#include <algorithm>
#include <utility>

namespace featherfield {

RoutineId Scheduler::Start(const Component& owner, Routine routine) {
  tasks_.push_back(std::make_unique<Task>(Task{RoutineId{++started_}, &owner, std::move(routine)}));
  Task& task = *tasks_.back();
  task.routine.frame_.promise().progress = &task.progress;
  task.progress.resumeAt = task.routine.frame_;
  Resume(task);
  return task.id;
}

void Scheduler::Stop(RoutineId id) {
  for (const auto& task : tasks_) task->ended |= task->id == id;
}

void Scheduler::StopAll(const Component& owner) {
  for (const auto& task : tasks_) task->ended |= task->owner == &owner;
}

double Scheduler::Now(Wait::Kind kind) const {
  return kind == Wait::Kind::kRealTime ? time_.real : time_.game;
}

void Scheduler::ResumeDue() {
  // By index: a routine may start others, which have had their turn in this frame already.
  // NOLINTNEXTLINE(modernize-loop-convert): the routines it resumes add to the list it walks.
  for (std::size_t i = 0; i < tasks_.size(); ++i) {
    Task& task = *tasks_[i];
    if (task.ended || task.lastFrame == time_.frame) continue;
    if (task.progress.wait.until && !*task.progress.wait.until) continue;
    if (Now(task.progress.wait.kind) + kTimeTolerance >= task.due) Resume(task);
  }
}

void Scheduler::Resume(Task& task) {
  const Wait::Kind previous = task.progress.wait.kind;
  task.lastFrame = time_.frame;
  task.progress.resumeAt.resume();

  if (task.routine.frame_.done()) {
    task.ended = true;
    task.routine.frame_.promise().Rethrow();
    return;
  }

  // A wait counts from when the one before it was due, not from the frame that noticed, so a loop
  // does not drift. It makes up one frame at most: waits shorter than a frame pile up no debt.
  const Wait& wait = task.progress.wait;
  double start = Now(wait.kind);
  if (wait.kind == previous && wait.kind != Wait::Kind::kFrame) {
    const double frame = wait.kind == Wait::Kind::kRealTime ? time_.realDelta : time_.gameDelta;
    start = std::max(task.due, start - frame);
  }
  task.due = start + wait.seconds;
}

void Scheduler::Sweep() {
  // Freed only once the list is whole again: a routine's locals may stop or start others as they
  // go.
  std::vector<std::unique_ptr<Task>> ended;
  do {
    ended.clear();
    for (auto& task : tasks_) {
      if (task->ended) ended.push_back(std::move(task));
    }
    if (!ended.empty()) std::erase(tasks_, nullptr);
  } while (!ended.empty());
}

}  // namespace featherfield
