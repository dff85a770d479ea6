/*
 * Queues input events and turns them into presses, drags, scrolling and clicks. Each frame,
 * Deliver takes events from the front of the queue until a press, a release or the back key ends
 * its share. A finger that is down has a Touch, which Press creates, Move updates and Release
 * finishes. The state and the typed events are rebuilt every frame, and handlers run in the middle
 * of delivery.
 */
#include "platform/scene/input_router.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/scene/runtime.h"
#include "platform/scene/view.h"

namespace featherfield {
namespace {

// How far a pointer may stray in a list and still be a tap, in canvas pixels.
constexpr float kDragThreshold = 24;

const PointerEvent* AsMove(const InputEvent& event) {
  const auto* pointer = std::get_if<PointerEvent>(&event);
  return pointer && pointer->kind == PointerEvent::Kind::kMove ? pointer : nullptr;
}

// Ends a press that will not be a release, so that whatever it began (a repeat, a drag) can stop.
void CutShort(PointerTarget& target, bool over) {
  target.ShowHeld(false);
  // A pointer that had already strayed off the target ran onLeave at that moment.
  if (over) target.onLeave.Run();
}

}  // namespace

void InputRouter::Queue(InputEvent event) {
  // A mouse reports many moves a frame, and only the last of a row matters.
  const PointerEvent* move = AsMove(event);
  const PointerEvent* last = queue_.empty() ? nullptr : AsMove(queue_.back());
  // Only neighbours in the queue are merged, so a move never jumps over a press or release that
  // came between.
  if (move && last && move->pointer == last->pointer) queue_.pop_back();
  queue_.push_back(std::move(event));
}

void InputRouter::Deliver() {
  // The position outlives the frame; every other field describes this frame alone.
  state_ = {.position = state_.position};
  typed_.clear();

  for (bool done = false; !done && !queue_.empty();) {
    InputEvent event = std::move(queue_.front());
    queue_.pop_front();
    if (const auto* pointer = std::get_if<PointerEvent>(&event)) {
      done = Deliver(*pointer);
    } else if (const auto* wheel = std::get_if<WheelEvent>(&event)) {
      ScrollArea* scroll = View(runtime_).HitAt(wheel->position).scroll;
      if (scroll) scroll->Wheel(wheel->steps);
    } else if (const auto* key = std::get_if<Key>(&event); key && *key == Key::kBack) {
      done = state_.back = true;
    } else {
      typed_.push_back(std::move(event));
    }
  }

  state_.pointersDown = static_cast<int>(touches_.size());
  if (!touches_.empty()) state_.position = touches_.front().position;
}

bool InputRouter::Deliver(const PointerEvent& event) {
  const auto touch = std::ranges::find(touches_, event.pointer, &Touch::pointer);
  if (touch == touches_.end()) {
    // With no finger down, a hovering mouse still moves the reported position.
    if (touches_.empty()) state_.position = event.position;
    if (event.kind != PointerEvent::Kind::kPress) return false;
    Press(event);
    return true;
  }

  // A release carries a position too, so whether the pointer is over the target is settled before
  // the click is decided.
  Move(*touch, event.position);
  if (event.kind == PointerEvent::Kind::kMove || event.kind == PointerEvent::Kind::kPress) {
    return false;
  }
  // The touch leaves the list and the state is updated before any handler runs, so a handler sees
  // the finger as lifted. Released is set only when no other finger remains.
  const Touch lifted = std::move(*touch);
  touches_.erase(touch);
  state_.position = event.position;
  state_.released = touches_.empty();
  Release(lifted, event.kind == PointerEvent::Kind::kCancel);
  return true;
}

void InputRouter::Press(const PointerEvent& event) {
  View::Hit hit = View(runtime_).HitAt(event.position);
  // Read before the new touch is added, so only the first finger counts as a press.
  state_.pressed = touches_.empty();
  state_.pressedField = state_.pressed && hit.onField;

  // What one finger holds, a second cannot take.
  for (const Touch& other : touches_) {
    if (other.target.get() == hit.target) hit.target = nullptr;
    if (other.scroll.get() == hit.scroll) hit.scroll = nullptr;
  }
  // If Grab answers true, the press belongs to the scroll area alone and presses no widget.
  if (hit.scroll && hit.scroll->Grab()) hit.target = nullptr;
  if (hit.target && !hit.target->IsUsable()) hit.target = nullptr;

  // Recorded even when nothing was hit, so that the finger's later events are recognised and it
  // counts as down.
  touches_.push_back({event.pointer, event.position, event.position, hit.target, hit.scroll});
  if (hit.target) {
    hit.target->ShowHeld(true);
    hit.target->onPress.Run();
  }
}

void InputRouter::Move(Touch& touch, Vec2 position) {
  const float scale = runtime_.viewport().scale;
  // Only vertical travel starts a drag. The threshold is in canvas pixels, so at a scale of 0.5 it
  // is 12 window pixels.
  if (touch.scroll && !touch.dragging &&
      std::abs(position.y - touch.pressedAt.y) > kDragThreshold * scale) {
    touch.dragging = true;
    // Goes back to where the press began, so the travel below the threshold is scrolled as well:
    // at scale 1, moves to 20 and then 30 pixels give a first drag of 30, not 10.
    touch.position = touch.pressedAt;
    // Once a drag begins the target is given up, and lifting the finger cannot click it.
    if (const auto target = std::exchange(touch.target, nullptr)) CutShort(*target, touch.over);
  }
  if (touch.scroll && touch.dragging) touch.scroll->Drag((position.y - touch.position.y) / scale);
  touch.position = position;

  if (!touch.target) return;
  const bool over =
      touch.target->IsUsable() && View(runtime_).HitAt(position).target == touch.target.get();
  // Enter and leave run only when the answer changes. A target that stops being usable counts as
  // left.
  if (std::exchange(touch.over, over) == over) return;
  touch.target->ShowHeld(over);
  (over ? touch.target->onEnter : touch.target->onLeave).Run();
}

void InputRouter::Release(const Touch& touch, bool cancelled) {
  if (touch.scroll) touch.scroll->LetGo();
  if (!touch.target) return;
  if (cancelled || !touch.target->IsUsable()) return CutShort(*touch.target, touch.over);
  touch.target->ShowHeld(false);
  touch.target->onRelease.Run();
  // Clicks only if the pointer is still over the target, and after onRelease.
  if (touch.over) touch.target->onClick.Run();
}

}  // namespace featherfield
