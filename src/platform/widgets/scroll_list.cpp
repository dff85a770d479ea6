#include "platform/widgets/scroll_list.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/scene/runtime.h"

namespace featherfield {
namespace {

constexpr float kWheelStep = 160;       // Canvas pixels.
constexpr float kGlideSeconds = 0.35f;  // A glide loses two thirds of its speed in this time.
constexpr float kFlickSeconds = 0.05f;  // A flick's speed is that of about this much of its end.
constexpr float kRestingSpeed = 20;
constexpr float kCatchingSpeed = 400;  // A press on a list this fast only stops it.

}  // namespace

void ScrollList::OnAdded() {
  node().takesPointer = true;
  node().clipsChildren = true;
  content_ = &node().AddChild("Content", {Stretch(), Top(0, 0)});
}

Node& ScrollList::AddRow(std::string name, float height) {
  return content_->AddChild(std::move(name), {Stretch(), Top(0, height)});
}

void ScrollList::ArrangeRows() {
  int column = 0;
  float top = 0;
  height_ = 0;
  for (const auto& row : content_->children()) {
    if (!row->activeSelf() || row->IsBeingDestroyed()) continue;
    const float height = row->place.y.Length(0);
    row->place = {Cell(column, columns_, gap_), Top(top, height)};
    height_ = std::max(height_, top + height);
    column = (column + 1) % columns_;
    if (column == 0) top = height_ + gap_;
  }
}

void ScrollList::ScrollTo(float offset) {
  speed_ = 0;
  MoveTo(offset);
}

void ScrollList::MoveTo(float offset) {
  ArrangeRows();
  offset_ = std::clamp(offset, 0.0f, std::max(0.0f, height_ - node().Size().y));
  if (offset_ != offset) speed_ = 0;
  content_->position.y = -offset_;
}

bool ScrollList::IsRushing() const { return std::abs(speed_) > kCatchingSpeed; }

bool ScrollList::Grab() {
  const bool caught = IsRushing();
  held_ = true;
  speed_ = 0;
  return caught;
}

void ScrollList::Drag(float distance) {
  dragged_ -= distance;
  MoveTo(offset_ - distance);
}

void ScrollList::Wheel(float steps) { ScrollTo(offset_ + steps * kWheelStep); }

void ScrollList::OnEnable() { ScrollTo(offset_); }

void ScrollList::Update() {
  const auto seconds = static_cast<float>(runtime().time().realDelta);
  const float dragged = std::exchange(dragged_, 0);
  if (held_) {
    if (seconds > 0) speed_ = Lerp(dragged / seconds, speed_, std::exp(-seconds / kFlickSeconds));
  } else {
    speed_ *= std::exp(-seconds / kGlideSeconds);
    if (!inertia || std::abs(speed_) < kRestingSpeed) speed_ = 0;
  }
  // Also at rest: rows may have come or gone, or the window may have changed.
  MoveTo(held_ ? offset_ : offset_ + speed_ * seconds);
}

}  // namespace featherfield
