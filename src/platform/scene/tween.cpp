/*
 * Plays chains of timed changes to a node, measured in game time. The builder methods only queue
 * steps; nothing moves until Tweens::Advance gives the running tweens their turn. A step's `begin`
 * makes the function that Tween::Advance then feeds with eased progress. Ended tweens are freed
 * after that walk, so a reference to one must not be kept past its end.
 */
#include "platform/scene/tween.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <utility>

#include "platform/scene/node.h"

namespace featherfield {
namespace {

void Rest(float) {}

}  // namespace

float Eased(Ease ease, float t) {
  constexpr float kOvershoot = 1.7f;  // Goes about a tenth past the target.
  const float left = 1 - t;
  switch (ease) {
    case Ease::kLinear: return t;
    case Ease::kInQuad: return t * t;
    case Ease::kInQuart: return t * t * t * t;
    case Ease::kOutQuad: return 1 - left * left;
    case Ease::kOutCubic: return 1 - left * left * left;
    case Ease::kInOutSine: return (1 - std::cos(t * std::numbers::pi_v<float>)) / 2;
    // Starts at 0, peaks near 1.1 when t is about 0.58, then settles back to 1.
    case Ease::kOutBack: return 1 - left * left * ((kOvershoot + 1) * left - kOvershoot);
  }
  return t;
}

Tween::Tween(Node& target, double startTime) : target_(target), stepStart_(startTime) {}

template <typename T>
Tween& Tween::Toward(T& value, T to, float seconds, Ease ease) {
  // The start value is read when the step begins, not when it is queued, so a second move sets out
  // from where the first one ended.
  steps_.push_back({seconds, ease, [&value, to]() -> Apply {
                      return [&value, from = value, to](float t) { value = Lerp(from, to, t); };
                    }});
  return *this;
}

Tween& Tween::MoveTo(Vec2 world, float seconds, Ease ease) {
  // Fixed now, in the parent's measure: a flight across a canvas does not mind the camera moving.
  return MoveLocal(target_->PositionFor(world), seconds, ease);
}

Tween& Tween::MoveLocal(Vec2 position, float seconds, Ease ease) {
  return Toward(target_->position, position, seconds, ease);
}

Tween& Tween::ScaleTo(Vec2 scale, float seconds, Ease ease) {
  return Toward(target_->scale, scale, seconds, ease);
}

Tween& Tween::ScaleTo(float scale, float seconds, Ease ease) {
  return ScaleTo(Uniform(scale), seconds, ease);
}

Tween& Tween::RotateTo(float degrees, float seconds, Ease ease) {
  // Degrees are blended as plain numbers: from 350 to 10 it turns back through 340, not on through
  // 20.
  return Toward(target_->rotation, degrees, seconds, ease);
}

Tween& Tween::FadeTo(float opacity, float seconds, Ease ease) {
  return Toward(target_->opacity, opacity, seconds, ease);
}

Tween& Tween::TintTo(Color color, float seconds, Ease ease) {
  if (!target_->graphic()) throw std::logic_error(target_->name + " has no graphic to tint");
  return Toward(target_->graphic()->color, color, seconds, ease);
}

Tween& Tween::Wait(float seconds) {
  steps_.push_back({seconds, Ease::kLinear, [] { return Apply(Rest); }});
  return *this;
}

Tween& Tween::Then(Object& owner, std::function<void()> callback) {
  // If the owner is gone the call is skipped, but the steps after it still run.
  steps_.push_back({0, Ease::kLinear, [guard = Handle<Object>(owner), call = std::move(callback)] {
                      if (guard) call();
                      return Apply(Rest);
                    }});
  return *this;
}

void Tween::ThenDestroy() {
  Then(*target_, [target = target_] { target->Destroy(); });
}

void Tween::Advance(double now) {
  // The steps hold references into the target, so none may run once it is gone.
  ended_ |= !target_;
  for (; current_ < steps_.size(); ++current_) {
    if (ended_) return;
    const Step& step = steps_[current_];
    if (!apply_) apply_ = step.begin();
    const double elapsed = now - stepStart_;
    if (elapsed + kTimeTolerance < step.seconds) {
      apply_(Eased(step.ease, static_cast<float>(elapsed / step.seconds)));
      return;
    }
    // Ends exactly on 1 and empties `apply_`, which makes the next step begin. Time left over
    // carries on: with steps of 0.5 and 0.3 seconds, a turn at 0.6 finishes the first and puts the
    // second a third of the way.
    std::exchange(apply_, nullptr)(1);
    stepStart_ += step.seconds;
  }
  ended_ = true;
}

Tween& Tweens::Begin(Node& target) {
  return *running_.emplace_back(std::make_unique<Tween>(target, time_.game));
}

void Tweens::Kill(const Node& target) {
  // Only marks them, so a callback can kill tweens while Advance is walking the list.
  for (const auto& tween : running_) tween->ended_ |= tween->target_.get() == &target;
}

void Tweens::Advance() {
  // By index: a callback may begin others, which get their first turn in the next frame.
  const std::size_t count = running_.size();
  for (std::size_t i = 0; i < count; ++i) running_[i]->Advance(time_.game);
  std::erase_if(running_, [](const auto& tween) { return tween->ended_; });
}

}  // namespace featherfield
