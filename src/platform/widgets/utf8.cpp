/*
 * Decodes and encodes UTF-8 one character at a time. Bad input costs one byte and yields the
 * replacement character, so a decoding loop moves on with each call and picks up again at the next
 * byte.
 */
#include "platform/widgets/utf8.h"

#include <array>
#include <bit>

namespace featherfield {
namespace {

// The lowest character that needs one, two, three and four bytes.
constexpr std::array<char32_t, 4> kLowest{0, 0x80, 0x800, 0x10000};

bool IsScalarValue(char32_t c) { return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF); }

}  // namespace

char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;

  // The run of leading ones gives the sequence's length: 0xE2 has three, so two bytes follow. A
  // stray continuation byte such as 0x80 has one, which gives 0 and is refused below.
  const std::size_t following = std::countl_one(lead) - 1;
  if (following < 1 || following > 3 || following > text.size()) return kReplacementCharacter;
  char32_t character = lead & (0x3F >> following);
  for (const char byte : text.substr(0, following)) {
    if ((byte & 0xC0) != 0x80) return kReplacementCharacter;
    character = character << 6 | (byte & 0x3F);
  }
  // Refuses overlong forms, such as 0xC0 0x80 for 0, as well as surrogates.
  if (character < kLowest[following] || !IsScalarValue(character)) return kReplacementCharacter;
  text.remove_prefix(following);
  return character;
}

void AppendUtf8(std::string& text, char32_t character) {
  int following = 3;
  while (character < kLowest[following]) --following;
  // The low byte of the shifted value is the lead's mark: 0xC0, 0xE0 or 0xF0 for one, two or three
  // following bytes. The cast drops the rest.
  const unsigned lengthMark = following == 0 ? 0 : 0xFF80 >> following;
  text += static_cast<char>(lengthMark | character >> 6 * following);
  while (following-- > 0) text += static_cast<char>(0x80 | (character >> 6 * following & 0x3F));
}

}  // namespace featherfield
