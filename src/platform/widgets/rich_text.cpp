/*
 * Turns marked-up UTF-8 into a flat list of characters, each carrying the size and colour in force
 * where it stands. ParseRichText walks the text once and offers each closed pair of brackets to a
 * stack of sizes, then to one of colours. A tag that either accepts changes that stack and
 * vanishes; a refused one is read as text. The stacks are independent, so size and colour tags may
 * overlap without nesting in each other.
 */
#include "platform/widgets/rich_text.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <utility>

#include "platform/widgets/utf8.h"

namespace featherfield {
namespace {

constexpr unsigned kLargestSize = 1000;

constexpr std::array<std::pair<std::string_view, std::uint32_t>, 10> kNamedColors{{
    {"black", 0x000000},
    {"blue", 0x0000ff},
    {"gray", 0x808080},
    {"green", 0x008000},
    {"grey", 0x808080},
    {"orange", 0xffa500},
    {"purple", 0x800080},
    {"red", 0xff0000},
    {"white", 0xffffff},
    {"yellow", 0xffff00},
}};

// Takes the digits only as a whole: empty input, a sign, a stray character or a number beyond 32
// bits gives nothing.
std::optional<std::uint32_t> ParseNumber(std::string_view digits, int base) {
  std::uint32_t number = 0;
  const char* const end = digits.data() + digits.size();
  const auto [stop, error] = std::from_chars(digits.data(), end, number, base);
  if (error != std::errc() || stop != end) return std::nullopt;
  return number;
}

std::optional<float> ParseSize(std::string_view value) {
  const auto size = ParseNumber(value, 10);
  if (!size || *size == 0 || *size > kLargestSize) return std::nullopt;
  return static_cast<float>(*size);
}

std::optional<Color> ParseColor(std::string_view value) {
  for (const auto& [name, rgb] : kNamedColors) {
    if (value == name) return Color::Hex(rgb);
  }
  if (!value.starts_with('#')) return std::nullopt;
  const std::string_view digits = value.substr(1);
  const auto number = ParseNumber(digits, 16);
  // The length is checked apart from the number, since "#fff" parses as one too but is not a
  // colour here.
  if (number && digits.size() == 6) return Color::Hex(*number);
  if (number && digits.size() == 8) {
    // "#ff000080" splits into ff0000 and an alpha of 128 / 255, about 0.5.
    return Color::Hex(*number >> 8).WithAlpha(static_cast<float>(*number & 0xff) / 255);
  }
  return std::nullopt;
}

// The open tags of one name.
template <typename T>
class TagStack {
 public:
  using Parser = std::optional<T> (*)(std::string_view);

  TagStack(std::string_view name, Parser parse) : name_(name), parse_(parse) {}

  // `tag` is what stands between the brackets. Answers whether it was a valid one of this name.
  bool Apply(std::string_view tag) {
    if (tag.starts_with('/') && tag.substr(1) == name_) {
      if (!open_.empty()) open_.pop_back();
      return true;
    }
    const std::size_t equals = tag.find('=');
    if (equals == std::string_view::npos || tag.substr(0, equals) != name_) return false;
    const std::optional<T> value = parse_(tag.substr(equals + 1));
    if (value) open_.push_back(*value);
    return value.has_value();
  }

  std::optional<T> Current() const {
    return open_.empty() ? std::nullopt : std::optional(open_.back());
  }

 private:
  std::string_view name_;
  Parser parse_;
  std::vector<T> open_;
};

}  // namespace

std::vector<RichCharacter> ParseRichText(std::string_view markup) {
  TagStack<float> sizes("size", ParseSize);
  TagStack<Color> colors("color", ParseColor);
  std::vector<RichCharacter> characters;
  characters.reserve(markup.size());
  while (!markup.empty()) {
    const std::size_t close = markup.front() == '<' ? markup.find('>') : std::string_view::npos;
    if (close != std::string_view::npos) {
      const std::string_view tag = markup.substr(1, close - 1);
      // A refused tag gives up just its '<' as text and reading goes on inside it, so in
      // "<b<size=20>" the size tag still counts.
      if (sizes.Apply(tag) || colors.Apply(tag)) {
        markup.remove_prefix(close + 1);
        continue;
      }
    }
    const char32_t character = TakeCharacter(markup);
    // Dropped so that a carriage return and line feed pair counts as one line break.
    if (character == U'\r') continue;
    characters.push_back(
        {character == U'\t' ? U' ' : character, sizes.Current(), colors.Current()});
  }
  return characters;
}

std::string WithoutMarkup(std::string_view markup) {
  std::string plain;
  for (const RichCharacter& rich : ParseRichText(markup)) AppendUtf8(plain, rich.character);
  return plain;
}

}  // namespace featherfield
