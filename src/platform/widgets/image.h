#pragma once

#include <string>
#include <utility>

#include "platform/scene/graphic.h"

namespace featherfield {

// A picture in its node's rectangle, or without a picture the rectangle in a plain colour. It takes
// the pointer, so it covers what lies under it.
class Image : public Graphic {
 public:
  enum class Fit {
    kContain,  // Whole, as large as fits.
    kCover,    // Fills the rectangle; what sticks out is cut off.
    kSliced,   // Fills the rectangle; its rim of `border` pixels does not stretch.
  };
  enum class Fill {
    kBar,   // From the left.
    kRing,  // Clockwise from the top.
  };

  explicit Image(std::string pictureName = "", Fit pictureFit = Fit::kContain, float rim = 0)
      : picture(std::move(pictureName)), fit(pictureFit), border(rim) {}

  std::string picture;
  Fit fit;
  float border;
  Vec2 focus{0.5f, 0.5f};  // Which part kCover keeps: 0 is the left or top, 1 the right or bottom.
  Fill fill = Fill::kBar;
  float fillAmount = 1;  // How much of it shows. Above 1 shows as full.

  void Draw(const Brush& brush) override;
  void CopyTo(Node& target) const override;

 private:
  void OnAdded() override;
};

}  // namespace featherfield
