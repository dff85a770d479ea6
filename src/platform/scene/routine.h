#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "platform/base/future.h"

namespace featherfield {

// What a routine can wait for: `co_await Seconds(0.5f);`.
struct Wait {
  enum class Kind { kFrame, kGameTime, kRealTime };
  Kind kind = Kind::kFrame;
  double seconds = 0;
  const std::atomic<bool>* until = nullptr;  // With one, the wait also lasts until it is set.
};

inline Wait NextFrame() { return {}; }
inline Wait Seconds(double seconds) { return {Wait::Kind::kGameTime, seconds}; }
// Not sped up or slowed down by the time scale.
inline Wait RealSeconds(double seconds) { return {Wait::Kind::kRealTime, seconds}; }

// A timed routine: a coroutine that a component runs with StartRoutine. It may also `co_await`
// a Future, or another routine, which then runs as a part of it. Its parameters are values and
// handles; a reference could be gone after the first wait.
class [[nodiscard]] Routine {
 public:
  // Where a routine, with the ones nested in it, stands and what it is waiting for.
  struct Progress {
    std::coroutine_handle<> resumeAt;
    Wait wait;
  };

  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct promise_type {
    Progress* progress = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr error;

    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(Frame frame) noexcept { return frame.promise().caller; }
    };
    struct RunNested : std::suspend_always {
      Frame nested;
      std::coroutine_handle<> await_suspend(Frame frame) const {
        nested.promise().progress = frame.promise().progress;
        nested.promise().caller = frame;
        return nested;
      }
      void await_resume() const { nested.promise().Rethrow(); }
    };
    template <typename T>
    struct TakeAnswer : std::suspend_always {
      Future<T> future;
      T await_resume() const { return future.answer(); }
    };

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
    void Rethrow() const {
      if (error) std::rethrow_exception(error);
    }

    std::suspend_always await_transform(Wait wait) {
      *progress = {Frame::from_promise(*this), wait};
      return {};
    }
    template <typename T>
    TakeAnswer<T> await_transform(const Future<T>& future) {
      *progress = {Frame::from_promise(*this), {.until = &future.ready()}};
      return {{}, future};
    }
    RunNested await_transform(Routine&& nested) { return {{}, nested.frame_}; }
  };

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (frame_) frame_.destroy();
  }

 private:
  friend class Scheduler;

  explicit Routine(Frame frame) : frame_(frame) {}

  Frame frame_;
};

// Names a started routine, to stop it. The default names none.
enum class RoutineId : unsigned long long {};

}  // namespace featherfield
