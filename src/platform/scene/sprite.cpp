#include "platform/scene/sprite.h"

#include "platform/scene/runtime.h"
#include "platform/services/renderer.h"

namespace featherfield {

void Sprite::Draw(const Brush& brush) {
  if (picture.empty()) return;
  const Vec2 size = brush.renderer.PictureSize(picture);
  // The field that is not shown costs nothing, and none of its pictures is rasterised.
  if (!brush.toWindow.Bounds(size).Overlaps(runtime().viewport().Area())) return;
  brush.renderer.DrawPicture(picture, brush.QuadOf(size), color.Faded(brush.opacity), kUnitRect);
}

void Sprite::CopyTo(Node& target) const { target.Add<Sprite>(picture, sortingOrder).color = color; }

}  // namespace featherfield
