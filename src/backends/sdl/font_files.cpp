/*
 * Locates the bold font files that the game draws with, by asking fontconfig for each family by
 * name. The search runs once, at the first call of FontFiles, and the result is kept for the life
 * of the program. A family that is not installed ends in a FatalError naming the package to
 * install.
 */
#include "backends/sdl/font_files.h"

#include <fontconfig/fontconfig.h>

#include <memory>

#include "platform/base/log.h"

namespace featherfield {
namespace {

// Lists rather than matches: a match would quietly settle for some other font.
FontFile FindBold(FcConfig* config, const std::string& family, const std::string& package) {
  const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(FcPatternCreate(),
                                                                        FcPatternDestroy);
  FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pattern.get(), FC_WEIGHT, FC_WEIGHT_BOLD);
  // Names the properties that the listed fonts will carry; the loop below can read no others.
  const std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)> wanted(
      FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr), FcObjectSetDestroy);
  const std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> fonts(
      config ? FcFontList(config, pattern.get(), wanted.get()) : nullptr, FcFontSetDestroy);

  // Without a configuration there is no list, and the search ends in the same error as for a
  // missing font.
  for (int i = 0; fonts && i < fonts->nfont; ++i) {
    FcChar8* path = nullptr;
    int index = 0;
    // One file may hold several faces, so the path needs the index with it. An entry lacking
    // either is passed over.
    if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &path) == FcResultMatch &&
        FcPatternGetInteger(fonts->fonts[i], FC_INDEX, 0, &index) == FcResultMatch) {
      return {reinterpret_cast<const char*>(path), index};
    }
  }
  throw FatalError("The font " + family + " Bold is missing: install the package " + package);
}

std::array<FontFile, kTypefaceCount> FindAll() {
  // Loaded once for all five searches and released when they are done.
  const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcInitLoadConfigAndFonts(),
                                                                     FcConfigDestroy);
  const auto regional = [&](const std::string& region) {
    return FindBold(config.get(), "Noto Sans CJK " + region, "fonts-noto-cjk");
  };
  return {FindBold(config.get(), "Comfortaa", "fonts-comfortaa"), regional("JP"), regional("KR"),
          regional("SC"), regional("TC")};
}

}  // namespace

const std::array<FontFile, kTypefaceCount>& FontFiles() {
  // Initialised by one thread while others wait. If FindAll throws, nothing is stored and the next
  // call searches again.
  static const std::array<FontFile, kTypefaceCount> files = FindAll();
  return files;
}

}  // namespace featherfield
