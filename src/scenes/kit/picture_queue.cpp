#include "scenes/kit/picture_queue.h"

#include <utility>

namespace featherfield {

void PictureQueue::Add(Node& row, Image& picture) {
  picture.SetEnabled(false);
  waiting_.push_back({row, picture});
}

void PictureQueue::Update() {
  // In a popup that is still growing they would be rasterised at one size after another.
  const float scale = node().ToWorld().xAxis.Length();
  if (std::exchange(lastScale_, scale) != scale || node().opacity < 1) return;

  const float top = list_->offset();
  const float bottom = top + list_->node().Size().y;
  int left = perFrame_;
  for (auto next = waiting_.begin(); next != waiting_.end() && left > 0;) {
    const Span& span = next->row->place.y;
    if (span.endOffset > top && span.startOffset < bottom && next->picture->node().activeSelf()) {
      next->picture->SetEnabled(true);
      next = waiting_.erase(next);
      --left;
    } else {
      ++next;
    }
  }
}

}  // namespace featherfield
