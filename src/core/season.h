#pragma once

#include <string>
#include <string_view>

namespace featherfield {

// Which field is shown. The value is the field's place in the field manager's list.
enum class SEASON { NONE = -1, _1 = 0, _2 = 1 };

// A dove number counts from 1 through both seasons; a dove index is the number less 1.
inline constexpr int MAX_DOVE_COUNT = 60;  // Season 1's levels, and so the final dove's number.
inline constexpr int kFirstSeason2Dove = MAX_DOVE_COUNT + 1;

constexpr SEASON SeasonOf(int doveNumber) {
  return doveNumber <= MAX_DOVE_COUNT ? SEASON::_1 : SEASON::_2;
}

// Dove records and dove objects are named "DOVE7".
inline std::string DoveName(int doveNumber) { return "DOVE" + std::to_string(doveNumber); }

// The number in a dove's name; 0 for any other name.
constexpr int NameCut(std::string_view name) {
  if (!name.starts_with("DOVE")) return 0;
  int number = 0;
  for (const char digit : name.substr(4, 6)) {
    if (digit < '0' || digit > '9') return 0;
    number = number * 10 + (digit - '0');
  }
  return number;
}

}  // namespace featherfield
