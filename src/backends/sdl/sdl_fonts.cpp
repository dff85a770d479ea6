#include "backends/sdl/sdl_fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <unordered_map>

#include "backends/sdl/sdl_support.h"

namespace featherfield {
namespace {

// Metrics come in whole pixels, so they are taken at a size where that loses nothing.
constexpr int kMeasuringSize = 1000;

// Comfortaa's boldest weight is still light beside the pictures' outlines and the Chinese faces.
// This fraction of the font size is added all round.
constexpr float kRoundedThickening = 0.012f;

// About a screenful of new text at its largest.
constexpr std::size_t kMostRenderedBytes = std::size_t{4} << 20;

// Other languages meet these scripts only in the language menu.
Typeface RegionalFace(Language language) {
  switch (language) {
    case Language::kKorean: return Typeface::kKorean;
    case Language::kChinese:
    case Language::kChineseSimplified: return Typeface::kSimplified;
    case Language::kChineseTraditional: return Typeface::kTraditional;
    default: return Typeface::kJapanese;
  }
}

}  // namespace

class SdlFonts::Face {
 public:
  explicit Face(const FontFile& file)
      : font_(TTF_OpenFontIndex(file.path.c_str(), size_, file.index), TTF_CloseFont) {
    if (!font_) ThrowSdlError("Cannot open the font " + file.path);
    TTF_SetFontHinting(font_.get(), TTF_HINTING_NONE);
  }

  std::optional<float> Advance(char32_t character) {
    const auto [entry, isNew] = advances_.try_emplace(character);
    if (isNew && TTF_GlyphIsProvided32(font_.get(), character)) {
      SetSize(kMeasuringSize);
      int advance = 0;
      TTF_GlyphMetrics32(font_.get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
      entry->second = static_cast<float>(advance) / kMeasuringSize;
    }
    return entry->second;
  }

  GlyphMask Render(char32_t character, int pixels) {
    SetSize(pixels);
    // A shaded glyph's palette runs evenly from ground to ink, so each index is a coverage.
    const SdlPtr<SDL_Surface> surface(
        TTF_RenderGlyph32_Shaded(font_.get(), character, {255, 255, 255, 255}, {0, 0, 0, 255}));
    if (!surface) return {};

    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(font_.get(), character, &left, nullptr, nullptr, &top, nullptr);
    // The surface is the line's box, grown where the glyph sticks out of it.
    GlyphMask mask{.width = surface->w,
                   .height = surface->h,
                   .penX = std::max(-left, 0),
                   .penY = std::max(top, TTF_FontAscent(font_.get()))};
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels);
    for (int y = 0; y < surface->h; ++y, row += surface->pitch) {
      mask.coverage.insert(mask.coverage.end(), row, row + surface->w);
    }
    return mask;
  }

 private:
  void SetSize(int pixels) {
    if (pixels != size_) TTF_SetFontSize(font_.get(), pixels);
    size_ = pixels;
  }

  int size_ = kMeasuringSize;
  std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> font_;
  std::unordered_map<char32_t, std::optional<float>> advances_;
};

SdlFonts::SdlFonts() {
  FontFiles();  // A missing font stops the start, not the first Korean word an hour later.
  if (TTF_Init() != 0) ThrowSdlError("Cannot start the font library");
}

SdlFonts::~SdlFonts() {
  faces_ = {};
  TTF_Quit();
}

std::optional<float> SdlFonts::Advance(char32_t character, Language language) {
  Face* const face = FaceWith(character, language);
  return face ? face->Advance(character) : std::nullopt;
}

GlyphMask SdlFonts::Render(char32_t character, Language language, int pixels) {
  Face* const face = FaceWith(character, language);
  if (!face) return {};
  const auto typeface = static_cast<std::uint64_t>(
      std::ranges::find_if(faces_, [face](const auto& open) { return open.get() == face; }) -
      faces_.begin());
  const std::uint64_t key =
      typeface << 56 | std::uint64_t{character} << 24 | static_cast<std::uint32_t>(pixels);
  if (const auto found = rendered_.find(key); found != rendered_.end()) return found->second;

  const bool isRounded = typeface == static_cast<std::uint64_t>(Typeface::kRounded);
  GlyphMask mask = Thicken(face->Render(character, pixels),
                           isRounded ? kRoundedThickening * static_cast<float>(pixels) : 0);
  if (renderedBytes_ + mask.coverage.size() > kMostRenderedBytes) {
    rendered_.clear();
    renderedBytes_ = 0;
  }
  renderedBytes_ += mask.coverage.size();
  return rendered_.emplace(key, std::move(mask)).first->second;
}

SdlFonts::Face* SdlFonts::FaceWith(char32_t character, Language language) {
  for (const Typeface typeface : {Typeface::kRounded, RegionalFace(language)}) {
    const auto index = static_cast<std::size_t>(typeface);
    if (!faces_[index]) faces_[index] = std::make_unique<Face>(FontFiles()[index]);
    if (faces_[index]->Advance(character)) return faces_[index].get();
  }
  return nullptr;
}

}  // namespace featherfield
