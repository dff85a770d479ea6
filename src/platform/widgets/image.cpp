/*
 * Draws a picture, or a plain rectangle where no picture is named, showing just the filled share
 * of it. For a contained or covering picture, Draw works out the size and the part to show, then
 * trims both by the same amount, so that a partly filled bar is cut and not squeezed. CopyTo
 * passes the settings on to a new Image.
 */
#include "platform/widgets/image.h"

#include <algorithm>

#include "platform/scene/node.h"
#include "platform/services/renderer.h"

namespace featherfield {
namespace {

Rect LeftPart(Rect rect, float fraction) {
  rect.max.x = Lerp(rect.min.x, rect.max.x, fraction);
  return rect;
}

}  // namespace

void Image::OnAdded() { node().takesPointer = true; }

void Image::Draw(const Brush& brush) {
  if (!(fillAmount > 0)) return;  // Written so that 0 / 0 shows as empty too.
  const float amount = std::min(fillAmount, 1.0f);
  const Color tint = color.Faded(brush.opacity);
  Renderer& renderer = brush.renderer;

  if (picture.empty()) {
    renderer.FillRect(LeftPart(brush.toWindow.Bounds(brush.size), amount), tint);
    return;
  }
  if (fit == Fit::kSliced) {
    renderer.DrawSliced(picture, LeftPart(brush.toWindow.Bounds(brush.size), amount), border,
                        brush.toWindow.xAxis.Length(), tint);
    return;
  }

  const Vec2 natural = renderer.PictureSize(picture);
  const Vec2 ratio{brush.size.x / natural.x, brush.size.y / natural.y};
  Vec2 size = natural * std::min(ratio.x, ratio.y);
  Rect part = kUnitRect;
  if (fit == Fit::kCover) {
    size = brush.size;
    // A box of 200 x 100 and a picture of 100 x 100 give a ratio of (2, 1) and kept (1, 0.5); a
    // centred focus then shows the heights 0.25 to 0.75.
    const Vec2 kept = ratio / std::max(ratio.x, ratio.y);
    part.min = {(1 - kept.x) * focus.x, (1 - kept.y) * focus.y};
    part.max = part.min + kept;
  }

  if (amount < 1 && fill == Fill::kRing) {
    renderer.DrawSector(picture, brush.toWindow.Bounds(size), amount, tint);
    return;
  }
  Quad quad = brush.QuadOf({size.x * amount, size.y});
  // Shifts the centre by half of what is missing, so that the left edge stays put: a width of 100
  // at 0.5 is drawn 50 wide around -25.
  quad.center = brush.toWindow({size.x * (amount - 1) / 2, 0});
  renderer.DrawPicture(picture, quad, tint, LeftPart(part, amount));
}

void Image::CopyTo(Node& target) const {
  Image& copy = target.Add<Image>(picture, fit, border);
  copy.color = color;
  copy.focus = focus;
  copy.fill = fill;
  copy.fillAmount = fillAmount;
}

}  // namespace featherfield
