/*
 * Composes a shop row's rich text and drives the row's widgets. ShopText strips the markup from
 * title and body first, then puts the title in a size tag and each body line in a colour tag, so
 * that only its own tags take effect. Price and reason share one text widget, so the methods that
 * write it also set the cover to match.
 */
#include "core/shop_card.h"

#include <algorithm>
#include <utility>

#include "platform/scene/runtime.h"
#include "platform/widgets/rich_text.h"

namespace featherfield {
namespace {

constexpr std::string_view kTitleSize = "<size=41>";
constexpr std::string_view kFiguresColor = "<color=#3c9440>";
constexpr std::string_view kDescriptionColor = "<color=#6b5470>";

bool IsFigures(std::string_view line, bool isFirst) {
  // Digits alone turn a line green only when it comes first: "5 doves" on the second line stays
  // plum.
  return line.find("->") != line.npos || line.starts_with("+ ") ||
         (isFirst && line.find_first_of("0123456789") != line.npos);
}

}  // namespace

std::string ShopText(std::string_view title, std::string_view body) {
  std::string text = std::string(kTitleSize) + WithoutMarkup(title) + "</size>";
  const std::string words = WithoutMarkup(body);
  for (std::size_t start = 0; start < words.size();) {
    // On the last line find gives npos, which min turns into the end of the text. A trailing line
    // break adds no empty line.
    const std::size_t end = std::min(words.find('\n', start), words.size());
    std::string_view line = std::string_view(words).substr(start, end - start);
    while (line.starts_with(' ')) line.remove_prefix(1);
    text.append("\n").append(IsFigures(line, start == 0) ? kFiguresColor : kDescriptionColor);
    text.append(line).append("</color>");
    start = end + 1;
  }
  return text;
}

void ShopCard::ShowText(std::string_view title, std::string_view body) const {
  text->SetText(ShopText(title, body));
}

void ShopCard::ShowLevel(int shownLevel) const {
  level->SetText("Lv." + std::to_string(shownLevel));
}

void ShopCard::ShowPrice(std::string priceText) const {
  price->SetText(std::move(priceText));
  cover->SetActive(false);
}

void ShopCard::ShowCovered(std::string reason) const {
  price->SetText(std::move(reason));
  cover->SetActive(true);
}

void ShopCard::ShowTopLevel() const {
  ShowCovered(cover->runtime().localization().Translate("최고 레벨"));
}

}  // namespace featherfield
