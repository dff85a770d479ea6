#pragma once

#include <string>
#include <string_view>

#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

namespace featherfield {

// What a shop row says: a title over the lines of `body`. Its figures ("16 -> 20") come out green
// and the description after them plum; the words stay as they are.
std::string ShopText(std::string_view title, std::string_view body);

// The widgets of one shop row, as the rules drive them. The kit's ShopRow converts to it.
struct ShopCard {
  Handle<Image> picture;
  Handle<Text> level;
  Handle<Text> text;
  Handle<Text> price;
  Handle<Node> cover;  // Over the buy button.

  void ShowText(std::string_view title, std::string_view body) const;
  // "Lv." and that very number.
  void ShowLevel(int shownLevel) const;
  // Uncovers the button.
  void ShowPrice(std::string priceText) const;
  // Covers the button, and says why in place of the price.
  void ShowCovered(std::string reason) const;
  void ShowTopLevel() const;
};

}  // namespace featherfield
