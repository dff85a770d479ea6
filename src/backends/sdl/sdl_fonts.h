#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>

#include "backends/sdl/font_files.h"
#include "backends/sdl/glyph_mask.h"
#include "platform/services/fonts.h"

namespace featherfield {

// Comfortaa Bold, and for what it lacks Noto Sans CJK Bold in the language's regional face. A face
// is opened when it is first needed.
class SdlFonts final : public Fonts {
 public:
  // Throws FatalError when a font is not installed.
  SdlFonts();
  ~SdlFonts() override;

  std::optional<float> Advance(char32_t character, Language language) override;

  // The glyph at a font size of `pixels`; empty when no font has it.
  GlyphMask Render(char32_t character, Language language, int pixels);

 private:
  class Face;

  Face* FaceWith(char32_t character, Language language);

  std::array<std::unique_ptr<Face>, kTypefaceCount> faces_;
  // A glyph is reduced once for each place between pixels and each outline that it is shown with,
  // all from the same rendering, so the latest renderings are kept.
  std::unordered_map<std::uint64_t, GlyphMask> rendered_;
  std::size_t renderedBytes_ = 0;
};

}  // namespace featherfield
