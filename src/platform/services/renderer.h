#pragma once

#include <string_view>

#include "platform/base/color.h"
#include "platform/base/geometry.h"
#include "platform/services/language.h"

namespace featherfield {

// Where a picture lands: mirrored first, then turned clockwise about its centre.
struct Quad {
  Vec2 center;
  Vec2 size;
  float degrees = 0;
  bool mirrorX = false;
  bool mirrorY = false;
};

struct Glyph {
  char32_t character = 0;
  Language language = Language::kEnglish;  // Picks the regional face of a Chinese character.
  float size = 0;                          // The font size, in pixels.
  float outline = 0;  // Above 0: the shape fattened by this many pixels, to lay under the glyph.
};

// Draws in window pixels, from the top left. A picture is named by its path below resources/art
// without the ending ("icons/feather"); one that does not exist throws FatalError. A tint
// multiplies the picture.
class Renderer {
 public:
  virtual ~Renderer() = default;

  virtual Vec2 WindowSize() const = 0;
  // The size the picture was drawn at, in canvas pixels. Does not rasterise it.
  virtual Vec2 PictureSize(std::string_view picture) = 0;

  // Clears the whole window and lifts the clip. `canvasScale` is window pixels per canvas pixel.
  virtual void BeginFrame(Color background, float canvasScale) = 0;
  // After the last draw of the frame.
  virtual void EndFrame() {}
  virtual void SetClip(const Rect& clip) = 0;

  virtual void FillRect(const Rect& rect, Color color) = 0;
  // `part` is the piece of the picture that fills the quad, in fractions of the picture.
  virtual void DrawPicture(std::string_view picture, const Quad& quad, Color tint,
                           const Rect& part) = 0;
  // Nine-slice: a rim `border` picture pixels wide is shown at `scale` window pixels to the picture
  // pixel (smaller where `rect` has no room for two), and the rest stretches.
  virtual void DrawSliced(std::string_view picture, const Rect& rect, float border, float scale,
                          Color tint) = 0;
  // The wedge of the picture that a clock hand sweeps from twelve, `turns` from 0 to 1.
  virtual void DrawSector(std::string_view picture, const Rect& rect, float turns, Color tint) = 0;
  // `pen` is on the baseline, at the glyph's start.
  virtual void DrawGlyph(const Glyph& glyph, Vec2 pen, Color color) = 0;

  // Keeps what has been drawn inside `area` as a picture of that name, in place of an earlier one.
  virtual void Capture(std::string_view picture, const Rect& area) = 0;

  // Until EndPreparing, a draw only makes ready what it would need, such as rasters, and shows
  // nothing; once `seconds` have gone by, or fewer in a frame that has drawn long already, it does
  // not even that; endless `seconds` leave it all the time it takes. EndPreparing answers whether
  // all was made ready in time.
  virtual void BeginPreparing(double seconds) = 0;
  virtual bool EndPreparing() = 0;
};

}  // namespace featherfield
