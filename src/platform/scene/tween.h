#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/base/color.h"
#include "platform/base/geometry.h"
#include "platform/base/handle.h"
#include "platform/scene/frame_time.h"

namespace featherfield {

class Node;

enum class Ease { kLinear, kInQuad, kInQuart, kOutQuad, kOutCubic, kInOutSine, kOutBack };

// How far along a motion is when the fraction `t` of its time has passed.
float Eased(Ease ease, float t);

// A sequence of steps on one node, in game time. Each step sets out from what it finds when its
// turn comes. The tween goes on while the node is hidden and dies with it.
class Tween {
 public:
  Tween(Node& target, double startTime);

  Tween& MoveTo(Vec2 world, float seconds, Ease ease = Ease::kOutQuad);
  Tween& MoveLocal(Vec2 position, float seconds, Ease ease = Ease::kOutQuad);
  Tween& ScaleTo(Vec2 scale, float seconds, Ease ease = Ease::kOutQuad);
  Tween& ScaleTo(float scale, float seconds, Ease ease = Ease::kOutQuad);
  Tween& RotateTo(float degrees, float seconds, Ease ease = Ease::kOutQuad);
  Tween& FadeTo(float opacity, float seconds, Ease ease = Ease::kOutQuad);
  // The colour of the node's graphic.
  Tween& TintTo(Color color, float seconds, Ease ease = Ease::kOutQuad);

  Tween& Wait(float seconds);
  // Calls back unless `owner`, which is what the callback may touch, is gone.
  Tween& Then(Object& owner, std::function<void()> callback);
  void ThenDestroy();

 private:
  friend class Tweens;

  using Apply = std::function<void(float)>;
  struct Step {
    float seconds;
    Ease ease;
    std::function<Apply()> begin;
  };

  template <typename T>
  Tween& Toward(T& value, T to, float seconds, Ease ease);
  void Advance(double now);

  Handle<Node> target_;
  std::vector<Step> steps_;
  std::size_t current_ = 0;
  double stepStart_;
  Apply apply_;  // Empty until the current step has begun.
  bool ended_ = false;
};

// Every running tween, advanced in the order they were begun.
class Tweens {
 public:
  explicit Tweens(const FrameTime& time) : time_(time) {}

  Tween& Begin(Node& target);
  void Kill(const Node& target);
  void Advance();

 private:
  const FrameTime& time_;
  std::vector<std::unique_ptr<Tween>> running_;
};

}  // namespace featherfield
