/*
 * Steps a state machine of clips. An update takes at most one transition, advances and poses the
 * current clip, moves on to its successor if it has ended, and then runs the events that the clock
 * has passed. Conditions read the parameters and triggers that the setters store, while Play
 * rewinds the clock that poses and events share.
 */
#include "platform/scene/animator.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace featherfield {

Animator::Condition Animator::OnTrigger(std::string name) {
  return
      [name = std::move(name)](Animator& animator) { return animator.triggers_.erase(name) > 0; };
}

Animator::Condition Animator::WhenInt(std::string name, int value) {
  return [name = std::move(name), value](Animator& animator) {
    return animator.GetInt(name) == value;
  };
}

void Animator::AddTransition(std::string from, std::string to, Condition condition) {
  transitions_.push_back({std::move(from), std::move(to), std::move(condition)});
}

int Animator::GetInt(std::string_view name) const {
  const auto found = parameters_.find(name);
  return found == parameters_.end() ? 0 : found->second;
}

std::size_t Animator::IndexOf(std::string_view name) const {
  const auto found = std::ranges::find(clips_, name, &Clip::name);
  if (found == clips_.end()) throw std::logic_error("no clip is named " + std::string(name));
  return static_cast<std::size_t>(found - clips_.begin());
}

void Animator::Play(std::size_t index) {
  current_ = index;
  time_ = 0;
  // Below zero, so that an event at time 0 still counts as not yet run.
  eventsRunUpTo_ = -1;
}

void Animator::Reset() {
  Play(0);
  // At once: the node may be drawn before the next update.
  if (!clips_.empty() && clips_[0].pose) clips_[0].pose(0);
}

void Animator::Update() {
  if (clips_.empty()) return;
  for (const auto& [from, to, condition] : transitions_) {
    // The clip is compared before the condition is asked, because asking an OnTrigger condition
    // uses the trigger up.
    if ((from.empty() ? CurrentClip() != to : CurrentClip() == from) && condition(*this)) {
      Play(IndexOf(to));
      break;
    }
  }

  const Clip& clip = clips_[current_];
  // With a clip of 1 second at 0.9 and a frame of 0.3, the pose is taken at 1, the overrun is 0.2,
  // and the next clip starts from 0.2 so that no time is lost.
  const float overrun = time_ + DeltaTime() - clip.seconds;
  const float now = time_ = std::min(time_ + DeltaTime(), clip.seconds);
  const float before = std::exchange(eventsRunUpTo_, now);
  if (clip.pose) clip.pose(now);
  if (overrun >= 0 && !clip.next.empty()) {
    Play(IndexOf(clip.next));
    time_ = overrun;
  }
  // Last, so that a handler which resets or switches the animator has the final word.
  for (const auto& [time, action] : clip.events) {
    // The bounds are those of the clip that was just posed, even if the next one has begun. A clip
    // that holds its last pose has equal bounds, so its events do not repeat.
    if (time > before && time <= now && action.owner) action.call();
  }
}

}  // namespace featherfield
