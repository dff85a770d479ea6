#pragma once

#include "platform/base/color.h"
#include "platform/base/geometry.h"
#include "platform/scene/component.h"

namespace featherfield {

class Renderer;
struct Quad;

// What a graphic is drawn with.
struct Brush {
  Renderer& renderer;
  Transform toWindow;  // From canvas pixels about the node's centre, y down.
  Vec2 size;           // The node's rectangle.
  float opacity;

  // Where a picture of `pictureSize`, centred on the node, lands in the window.
  Quad QuadOf(Vec2 pictureSize) const;
};

// The component that makes a node visible.
class Graphic : public Component {
 public:
  Color color = kWhite;
  // In the world a higher order draws in front. On a canvas the hierarchy decides.
  int sortingOrder = 0;

  virtual void Draw(const Brush& brush) = 0;
  // Gives `target` a graphic that looks like this one.
  virtual void CopyTo(Node& target) const = 0;
};

}  // namespace featherfield
