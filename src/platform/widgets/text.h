#pragma once

#include <optional>
#include <string>
#include <utility>

#include "platform/scene/graphic.h"
#include "platform/scene/node.h"
#include "platform/widgets/text_layout.h"
#include "platform/widgets/text_style.h"

namespace featherfield {

// Rich text in its node's rectangle. It moves and scales with the node, but is never turned or
// mirrored. A <color> tag replaces `color` and still fades with it.
class Text : public Graphic {
 public:
  Text(std::string text, TextStyle style) : text_(std::move(text)), style_(style) {}

  const std::string& text() const { return text_; }
  void SetText(std::string text);
  const TextStyle& style() const { return style_; }
  void SetStyle(const TextStyle& style);
  // For a text in a language of its own, whichever the game's is, so that its letters come from
  // that language's own face: a language's name in the list of languages.
  void SetLanguage(Language language);

  std::string PlainText() const;
  // False when it overflows its box, had to shrink too far to read well, or lacks a glyph.
  bool Fits();
  // 1 when the text is shown at its full size, less when it had to shrink to fit its box.
  float Scale();
  // The room that the text takes at its full size when it wraps at that width.
  Vec2 Measure(float width);

  void Draw(const Brush& brush) override;
  void CopyTo(Node& target) const override;

 private:
  struct CachedLayout {
    Vec2 box;
    Language language;
    TextLayout layout;
  };

  Language ShownLanguage() const;
  const CachedLayout& LayoutIn(Vec2 box);

  std::string text_;
  TextStyle style_;
  std::optional<Language> language_;  // Empty: the game's.
  std::optional<CachedLayout> cached_;
};

}  // namespace featherfield
