/*
 * Turns an SVG file into SDL surfaces by rewriting the attributes of its root element and leaving
 * the drawing to SDL_image. The constructor reads the file once to learn the picture's own size.
 * Rasterise reads it afresh, writes the wanted size and band into the root, renders that, then
 * chooses a pixel format by opacity, tints clear pixels and mirrors. The text helpers rely on Read
 * having found a root tag that closes.
 */
#include "backends/sdl/svg_picture.h"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

namespace featherfield {
namespace {

constexpr std::string_view kRootTag = "<svg";
constexpr std::uint32_t kColorBits = 0x00ffffff;
// Stacked layers leave an opaque picture's alpha a rounding error short of 255.
constexpr std::uint32_t kNearlyOpaque = 250;

// Removes an attribute of the root element and answers its value; empty when there is none.
std::string TakeAttribute(std::string& svg, const std::string& name) {
  const std::size_t root = svg.find(kRootTag);
  const std::size_t rootEnd = svg.find('>', root);
  // A failed find gives npos, the greatest position there is, so the same comparison ends the loop
  // when the name is absent and when it occurs only in later elements.
  for (std::size_t at = svg.find(name + '=', root); at < rootEnd;
       at = svg.find(name + '=', at + 1)) {
    // Otherwise a search for width= would stop at stroke-width=.
    if (!std::isspace(static_cast<unsigned char>(svg[at - 1]))) continue;
    const std::size_t open = at + name.size() + 1;
    const std::size_t close = svg.find(svg[open], open + 1);
    if (close > rootEnd) break;
    std::string value = svg.substr(open + 1, close - open - 1);
    svg.erase(at, close + 1 - at);
    return value;
  }
  return "";
}

std::vector<float> Numbers(std::string_view text) {
  std::vector<float> numbers;
  const char* const end = text.data() + text.size();
  for (const char* at = text.data(); at < end;) {
    float number = 0;
    const auto [next, error] = std::from_chars(at, end, number);
    if (error == std::errc()) numbers.push_back(number);
    // Where no number starts, next equals at, so one character is skipped to keep the loop moving:
    // "24px" gives 24 and passes over the unit.
    at = std::max(next, at + 1);
  }
  return numbers;
}

std::string Narrowed(const std::string& viewBox, Band band) {
  std::vector<float> box = Numbers(viewBox);
  if (band == Band() || box.size() != 4) return viewBox;
  // The top moves before the height shrinks, being a fraction of the full height. For the box 0 0
  // 100 200 and a band from 0.25 to 0.5, the top becomes 50 and the height 50.
  box[1] += box[3] * band.top;
  box[3] *= band.bottom - band.top;
  std::string narrowed;
  for (const float number : box) {
    char digits[64];
    narrowed.append(digits,
                    std::to_chars(digits, std::end(digits), number, std::chars_format::fixed).ptr);
    narrowed += ' ';
  }
  return narrowed;
}

// SDL_image scales both ways alike and rounds up, so the size goes into the source instead.
std::string Resized(std::string svg, PixelSize size, Band band) {
  const std::string width = TakeAttribute(svg, "width");
  const std::string height = TakeAttribute(svg, "height");
  std::string viewBox = TakeAttribute(svg, "viewBox");
  if (viewBox.empty()) viewBox = "0 0 " + width + ' ' + height;
  // XML allows an attribute only once in an element, so the old ones must be gone before the new
  // ones go in.
  TakeAttribute(svg, "preserveAspectRatio");
  return svg.insert(svg.find(kRootTag) + kRootTag.size(),
                    " width='" + std::to_string(size.width) + "' height='" +
                        std::to_string(size.height) + "' viewBox='" + Narrowed(viewBox, band) +
                        "' preserveAspectRatio='none'");
}

bool IsOpaque(SDL_Surface& surface) {
  for (int y = 0; y < surface.h; ++y) {
    for (const std::uint32_t pixel : Row(surface, y)) {
      if (pixel >> 24 < kNearlyOpaque) return false;
    }
  }
  return true;
}

// Filtering mixes in the colour of clear pixels too; left black, they darken every edge.
void BleedColor(SDL_Surface& surface) {
  for (int y = 0; y < surface.h; ++y) {
    const auto row = Row(surface, y);
    const auto above = Row(surface, std::max(y - 1, 0));
    const auto below = Row(surface, std::min(y + 1, surface.h - 1));
    for (int x = 0; x < surface.w; ++x) {
      if (row[x] > kColorBits) continue;
      const int left = std::max(x - 1, 0);
      const int right = std::min(x + 1, surface.w - 1);
      // Alpha is the top byte, so the greatest value is the most opaque neighbour. Of 0x80ff0000
      // and 0x40ffffff the first wins, and the clear pixel becomes 0x00ff0000. Its alpha stays
      // zero, so the colour spreads by one pixel only.
      const std::uint32_t densest = std::max({above[left], above[x], above[right], row[left],
                                              row[right], below[left], below[x], below[right]});
      if (densest > kColorBits) row[x] = densest & kColorBits;
    }
  }
}

void Mirror(SDL_Surface& surface, bool mirrorX, bool mirrorY) {
  for (int y = 0; mirrorX && y < surface.h; ++y) std::ranges::reverse(Row(surface, y));
  // Of 5 rows, 0 and 4 then 1 and 3 change places, and row 2 stays.
  for (int y = 0; mirrorY && y < surface.h / 2; ++y) {
    std::ranges::swap_ranges(Row(surface, y), Row(surface, surface.h - 1 - y));
  }
}

}  // namespace

SvgPicture::SvgPicture(std::filesystem::path file) : file_(std::move(file)) {
  std::string svg = Read();
  const std::string width = TakeAttribute(svg, "width");
  const std::vector<float> stated = Numbers(width + ' ' + TakeAttribute(svg, "height"));
  const std::vector<float> viewBox = Numbers(TakeAttribute(svg, "viewBox"));
  // If only one of width and height is stated, there is one number here and the view box decides.
  if (stated.size() == 2) {
    size_ = {stated[0], stated[1]};
  } else if (viewBox.size() == 4) {
    size_ = {viewBox[2], viewBox[3]};
  }
  if (!(size_.x > 0 && size_.y > 0)) {
    throw FatalError("The picture " + file_.string() + " states no size");
  }
}

std::string SvgPicture::Read() const {
  const std::ifstream stream(file_, std::ios::binary);
  if (!stream) throw FatalError("The picture " + file_.string() + " is missing");
  std::ostringstream text;
  text << stream.rdbuf();
  std::string svg = std::move(text).str();
  // Searching from npos gives npos again, so this catches a missing root tag as well as an
  // unclosed one.
  if (svg.find('>', svg.find(kRootTag)) == std::string::npos) {
    throw FatalError("The picture " + file_.string() + " is not an SVG file");
  }
  return svg;
}

SdlPtr<SDL_Surface> SvgPicture::Rasterise(PixelSize size, bool mirrorX, bool mirrorY,
                                          Band band) const {
  const std::string failure = "Cannot draw the picture " + file_.string();
  const std::string svg = Resized(Read(), size, band);
  // SDL reads from the string's own memory, so svg has to outlive the source.
  SDL_RWops* const source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  if (!source) ThrowSdlError(failure);
  SDL_Surface* const loaded = IMG_LoadSVG_RW(source);
  SDL_RWclose(source);

  SdlPtr<SDL_Surface> surface = Own(loaded, failure);
  const bool opaque = IsOpaque(*surface);
  const auto format = opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888;
  // Opacity is tested first because it decides the format, and BleedColor comes after because it
  // needs alpha in the top byte.
  surface = Own(SDL_ConvertSurfaceFormat(surface.get(), format, 0), failure);
  if (!opaque) BleedColor(*surface);
  Mirror(*surface, mirrorX, mirrorY);
  return surface;
}

}  // namespace featherfield
