#pragma once

#include <array>
#include <string>

namespace featherfield {

enum class Typeface { kRounded, kJapanese, kKorean, kSimplified, kTraditional };
inline constexpr std::size_t kTypefaceCount = 5;

struct FontFile {
  std::string path;
  int index = 0;  // Of the face, in a file that holds several.
};

// Where the system keeps each typeface, in the order of Typeface. The search is made once for the
// process. Throws FatalError, naming the package to install, when a font is missing.
const std::array<FontFile, kTypefaceCount>& FontFiles();

}  // namespace featherfield
