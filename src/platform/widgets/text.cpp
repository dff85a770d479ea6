/*
 * Lays out rich text for a box and draws its glyphs, keeping the last layout so that a frame
 * without changes need not repeat the work. Draw, Fits and Scale share that layout through
 * LayoutIn, which redoes it when the box or the language differs; SetText and SetStyle drop it
 * themselves.
 */
#include "platform/widgets/text.h"

#include <algorithm>

#include "platform/scene/runtime.h"
#include "platform/services/renderer.h"
#include "platform/widgets/rich_text.h"

namespace featherfield {

void Text::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  cached_.reset();
}

void Text::SetStyle(const TextStyle& style) {
  if (style == style_) return;
  style_ = style;
  cached_.reset();
}

std::string Text::PlainText() const { return WithoutMarkup(text_); }

bool Text::Fits() { return LayoutIn(node().Size()).layout.Fits(); }

float Text::Scale() { return LayoutIn(node().Size()).layout.scale; }

// A height of 0 means no limit. This bypasses the cache, so measuring leaves the layout used for
// drawing alone.
Vec2 Text::Measure(float width) {
  return LayOutText(text_, style_, {width, 0}, runtime().services().fonts, ShownLanguage()).extent;
}

void Text::Draw(const Brush& brush) {
  const CachedLayout& cached = LayoutIn(brush.size);
  const Vec2 stretch{brush.toWindow.xAxis.Length(), brush.toWindow.yAxis.Length()};
  // Takes over just the origin and the lengths of the axes, which is what drops a turn or
  // mirroring.
  const Transform upright = Transform::Of(brush.toWindow.origin, stretch);
  const float zoom = std::min(stretch.x, stretch.y);
  // Pens are measured from the corner of the box and the transform from its centre, hence the half
  // box taken off.
  const auto draw = [&](const PlacedGlyph& glyph, float outline, Color ink) {
    brush.renderer.DrawGlyph({glyph.character, cached.language, glyph.size * zoom, outline * zoom},
                             upright(glyph.pen - brush.size / 2),
                             ink.Faded(color.a * brush.opacity));
  };

  // Every outline goes down first, or it would bite into the letter before it.
  if (style_.outline > 0) {
    for (const PlacedGlyph& glyph : cached.layout.glyphs) {
      draw(glyph, style_.outline * cached.layout.scale, style_.outlineColor);
    }
  }
  for (const PlacedGlyph& glyph : cached.layout.glyphs) {
    // The alpha is set to 1 because draw already fades by color.a; 0.5 would otherwise count twice
    // and show as 0.25.
    draw(glyph, 0, glyph.color.value_or(color.WithAlpha(1)));
  }
}

void Text::CopyTo(Node& target) const {
  Text& copy = target.Add<Text>(text_, style_);
  copy.color = color;
  copy.sortingOrder = sortingOrder;
  copy.language_ = language_;
}

// The cached layout need not be dropped here, as LayoutIn compares the language.
void Text::SetLanguage(Language language) { language_ = language; }

Language Text::ShownLanguage() const {
  return language_.value_or(runtime().localization().CurrentLanguage());
}

const Text::CachedLayout& Text::LayoutIn(Vec2 box) {
  const Language language = ShownLanguage();
  if (!cached_ || cached_->box != box || cached_->language != language) {
    cached_ = {box, language, LayOutText(text_, style_, box, runtime().services().fonts, language)};
  }
  return *cached_;
}

}  // namespace featherfield
