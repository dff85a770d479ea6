#pragma once

#include "platform/base/color.h"
#include "platform/widgets/text_style.h"

// The look that every screen shares: flat, round and friendly, with one dark outline.

namespace featherfield {

inline constexpr Color kInk = Color::Hex(0x4a3b47);
inline constexpr Color kCream = Color::Hex(0xfff8ec);
inline constexpr Color kSand = Color::Hex(0xf1dfc0);
inline constexpr Color kPlum = Color::Hex(0x6b5470);
inline constexpr Color kSun = Color::Hex(0xf9c74f);
inline constexpr Color kCoral = Color::Hex(0xf4845f);
inline constexpr Color kLeaf = Color::Hex(0x7cc96b);
inline constexpr Color kAqua = Color::Hex(0x7fd8f5);
inline constexpr Color kAlert = Color::Hex(0xef4d5e);
inline constexpr Color kDarkLeaf = Color::Hex(0x3c9440);  // Green that reads on cream.

// The least that a button measures each way, in canvas pixels.
inline constexpr float kButtonSize = 104;

// A nine-slice picture.
struct Skin {
  const char* picture;
  float border = 36;
};

inline constexpr Skin kCreamButton{"ui/button_cream"};
inline constexpr Skin kSunButton{"ui/button_sun"};
inline constexpr Skin kCoralButton{"ui/button_coral"};
inline constexpr Skin kLeafButton{"ui/button_leaf"};
inline constexpr Skin kAquaButton{"ui/button_aqua"};
inline constexpr Skin kGreyButton{"ui/button_grey"};
inline constexpr Skin kWhiteButton{"ui/button_white"};  // For the rules to tint.
inline constexpr Skin kCard{"ui/card"};
inline constexpr Skin kSheet{"ui/sheet", 50};
inline constexpr Skin kPill{"ui/pill", 48};  // The dark ground of white and red counters.
inline constexpr Skin kTile{"ui/tile", 28};  // Behind a row's picture.
inline constexpr Skin kShade{"ui/shade"};    // A card's shape in ink, to cover it with.

struct Lettering {
  TextStyle style;
  Color color = kInk;

  constexpr Lettering Aligned(Align align, Align vertical = Align::kCenter) const {
    Lettering changed = *this;
    changed.style.align = align;
    changed.style.verticalAlign = vertical;
    return changed;
  }
  // It shrinks instead of wrapping. A line break in the text still breaks.
  constexpr Lettering Unwrapped() const {
    Lettering changed = *this;
    changed.style.wrap = false;
    return changed;
  }
};

constexpr Lettering Plain(float size, Color color = kInk) { return {{.size = size}, color}; }
// Reads on any ground.
constexpr Lettering Outlined(float size, Color color = kWhite) {
  return {{.size = size, .outline = 1.5f + size / 12, .outlineColor = kInk}, color};
}

// Screen canvases, from back to front.
enum CanvasOrder {
  kFieldCanvas,  // Buttons and boxes around the field.
  kPanelCanvas,  // Shops, the book and the like.
  kFrameCanvas,  // The counters and the tab bar, which stay usable over a panel.
  kGameCanvas,   // A mini game inside the main scene.
  kPopupCanvas,
  kEffectCanvas,  // Flying rewards and the warning line.
  kTutorialCanvas,
  kCoverCanvas,  // The loading cover and the slide between the fields.
  kNoticeCanvas,
};

// Sorting orders in the world. Doves lie between -500 and 500, by their height on the screen.
enum WorldOrder {
  kBackgroundOrder = -2000,
  kGroundOrder = -1000,
  kParticleOrder = 1000,
  kAmountOrder = 2000,
};

}  // namespace featherfield
