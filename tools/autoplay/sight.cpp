#include "autoplay/sight.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

#include "backends/sdl/sdl_renderer.h"

namespace featherfield {
namespace {

// The body colours of the four doves. The thief's mask is no help: it is the colour of every
// outline.
struct Body {
  std::uint32_t rgb;
  Stump stump;
};
constexpr std::array kBodies{
    Body{0xfffdf8, Stump::kPlain},
    Body{0xc3cde6, Stump::kSilver},
    Body{0xffd75e, Stump::kGolden},
    Body{0x8d8399, Stump::kThief},
};
// Far enough from the stumps' light wood, which is the nearest thing to a golden dove.
constexpr float kNearEnough = 36;

// Where to look, from the point that a tap on the stump's dove would hit, in stump widths: both
// cheeks below the eyes, and the brow above them, of a dove that is well out of its stump.
constexpr std::array<Vec2, 4> kGlances{
    {{-0.127f, -0.013f}, {0.127f, -0.013f}, {-0.1f, -0.133f}, {0.1f, -0.133f}}};

float Distance(Color color, std::uint32_t rgb) {
  const Color other = Color::Hex(rgb);
  const float r = (color.r - other.r) * 255;
  const float g = (color.g - other.g) * 255;
  const float b = (color.b - other.b) * 255;
  return std::sqrt(r * r + g * g + b * b);
}

Stump Colour(Color color) {
  for (const Body& body : kBodies) {
    if (Distance(color, body.rgb) < kNearEnough) return body.stump;
  }
  return Stump::kEmpty;
}

// A thief on any glance is left alone. A silver dove's helmet is as white as a plain dove, so one
// glance of silver counts for more than two of white; the others need two.
Stump Judge(const std::array<Stump, kGlances.size()>& seen) {
  const auto count = [&seen](Stump stump) { return std::ranges::count(seen, stump); };
  if (count(Stump::kThief) > 0) return Stump::kThief;
  if (count(Stump::kGolden) > 1) return Stump::kGolden;
  if (count(Stump::kSilver) > 0) return Stump::kSilver;
  if (count(Stump::kPlain) > 1) return Stump::kPlain;
  return Stump::kEmpty;
}

}  // namespace

std::vector<StumpSeen> LookIntoStumps(Driver& driver, const Screen& screen) {
  std::vector<Vec2> holes;
  for (const Screen::Spot& thing : screen.things) {
    if (std::string_view(thing.name).starts_with("HOLE")) holes.push_back(thing.point);
  }
  // The stumps stand in rows; the nearest two are neighbours in one.
  float width = std::numeric_limits<float>::max();
  for (const Vec2 one : holes) {
    for (const Vec2 other : holes) {
      if (one != other) width = std::min(width, (one - other).Length());
    }
  }
  std::vector<StumpSeen> seen;
  if (holes.size() < 2) return seen;

  Runtime& game = driver.runtime();
  game.Draw();
  auto& frame = dynamic_cast<SdlRenderer&>(game.services().renderer);
  for (const Vec2 hole : holes) {
    std::array<Stump, kGlances.size()> glances{};
    for (std::size_t i = 0; i < kGlances.size(); ++i) {
      const Vec2 at = hole + kGlances[i] * width;
      glances[i] = Colour(
          frame.PixelAt(static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y))));
    }
    seen.push_back({hole, Judge(glances)});
  }
  return seen;
}

}  // namespace featherfield
