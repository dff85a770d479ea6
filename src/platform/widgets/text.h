#pragma once

#include <string>
#include <utility>

#include "platform/scene/graphic.h"
#include "platform/scene/node.h"

namespace featherfield {

enum class Align { kStart, kCenter, kEnd };

struct TextStyle {
  float size = 40;
  Align align = Align::kCenter;
  Align verticalAlign = Align::kCenter;
  bool wrap = true;
  float outline = 0;
  Color outlineColor = kBlack;
};

class Text : public Graphic {
 public:
  Text(std::string text, TextStyle style) : text_(std::move(text)), style_(style) {}

  const std::string& text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  std::string PlainText() { return text_; }
  bool Fits() { return true; }

  void Draw(const Brush&) override {}
  void CopyTo(Node& target) const override { target.Add<Text>(text_, style_).color = color; }

 private:
  std::string text_;
  TextStyle style_;
};

}  // namespace featherfield
