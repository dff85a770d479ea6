#pragma once

#include <atomic>
#include <memory>
#include <utility>

namespace featherfield {

// An answer that is on its way, perhaps from another thread. A routine waits for it with
// `const T answer = co_await future;` and goes on in the first frame that finds it there. Nothing
// is called back, so an answer whose routine has ended is simply dropped. Copies share the answer.
template <typename T>
class Future {
 public:
  // For whoever gives the answer: once, from any thread.
  void Fulfil(T answer) const {
    state_->answer = std::move(answer);
    state_->ready = true;
  }

  const std::atomic<bool>& ready() const { return state_->ready; }
  // Only once it is ready.
  const T& answer() const { return state_->answer; }

 private:
  struct State {
    T answer{};
    std::atomic<bool> ready = false;
  };

  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace featherfield
