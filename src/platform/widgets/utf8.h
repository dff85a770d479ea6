#pragma once

#include <string>
#include <string_view>

namespace featherfield {

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

// Removes the first character from `text`, which must not be empty. A byte that starts no valid
// sequence comes out as the replacement character.
char32_t TakeCharacter(std::string_view& text);

void AppendUtf8(std::string& text, char32_t character);

}  // namespace featherfield
