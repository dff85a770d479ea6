#pragma once

#include <string>
#include <utility>

#include "platform/scene/graphic.h"

namespace featherfield {

// A picture in the world, centred on its node, at the size it was drawn at.
class Sprite : public Graphic {
 public:
  explicit Sprite(std::string pictureName = "", int order = 0) : picture(std::move(pictureName)) {
    sortingOrder = order;
  }

  std::string picture;  // Empty draws nothing.

  void Draw(const Brush& brush) override;
  void CopyTo(Node& target) const override;
};

}  // namespace featherfield
