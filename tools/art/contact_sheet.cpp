// Draws SVG pictures side by side into one PNG, with the rasteriser that the game uses.

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace featherfield {
namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage =
    "usage: contact_sheet [OPTION]... OUTPUT.png FILE_OR_FOLDER...\n"
    "  --cell W[xH]     size of a picture in pixels (200)\n"
    "  --columns N      pictures in a row (8)\n"
    "  --ground RRGGBB  colour behind them (c5e5a0)\n"
    "  --edges          list the pictures that touch their own edge\n";

// Height of the strip below each cell that holds the file's name.
constexpr int kLabelHeight = 16;
constexpr int kLabelFontSize = 11;
constexpr SDL_Color kInk{0x4a, 0x3b, 0x47, 0xff};
constexpr SDL_Color kCream{0xff, 0xf8, 0xec, 0xff};

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Font = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

// The defaults are repeated in kUsage, so change both together.
struct Options {
  int cell_width = 200;
  int cell_height = 200;
  int columns = 8;
  Uint32 ground = 0xc5e5a0;
  bool report_edges = false;
  fs::path output;
  std::vector<fs::path> pictures;
};

void AddPictures(const fs::path& path, std::vector<fs::path>& pictures) {
  if (!fs::is_directory(path)) {
    pictures.push_back(path);
    return;
  }
  for (const fs::path& file : fs::directory_iterator(path)) {
    if (file.extension() == ".svg") pictures.push_back(file);
  }
}

// The first argument that isn't an option is the output and the rest are pictures, with options
// allowed anywhere between them. Bad input leaves as a std::logic_error, and so do the failures of
// stoi and stoul, which is how main knows to print the usage.
Options ParseOptions(std::span<char*> arguments) {
  Options options;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string argument = arguments[i];
    // An option without its value fails this test, falls through to the "--" branch and is refused
    // there.
    const bool has_value = i + 1 < arguments.size();
    if (argument == "--cell" && has_value) {
      const std::string size = arguments[++i];
      const size_t cross = size.find('x');
      // stoi stops at the 'x', so "200x150" gives a width of 200 and the part after the cross a
      // height of 150. Without a cross the same number serves for both.
      options.cell_width = std::stoi(size);
      options.cell_height = std::stoi(cross == std::string::npos ? size : size.substr(cross + 1));
    } else if (argument == "--columns" && has_value) {
      options.columns = std::stoi(arguments[++i]);
    } else if (argument == "--ground" && has_value) {
      const std::string colour = arguments[++i];
      // Accepts both "c5e5a0" and "#c5e5a0".
      options.ground = std::stoul(colour.substr(colour.starts_with('#') ? 1 : 0), nullptr, 16);
    } else if (argument == "--edges") {
      options.report_edges = true;
    } else if (argument.starts_with("--")) {
      throw std::invalid_argument(argument);
    } else if (options.output.empty()) {
      options.output = argument;
    } else {
      AddPictures(argument, options.pictures);
    }
  }
  // The extension check keeps a forgotten output name from overwriting the first picture.
  if (options.output.extension() != ".png" || options.pictures.empty() ||
      std::min({options.cell_width, options.cell_height, options.columns}) < 1) {
    throw std::invalid_argument("arguments");
  }
  std::ranges::sort(options.pictures, [](const fs::path& a, const fs::path& b) {
    // Compares runs of digits by value, so 2.svg comes before 10.svg.
    return strverscmp(a.c_str(), b.c_str()) < 0;
  });
  return options;
}

// Takes ownership of a surface fresh from SDL, or turns null into an exception with SDL's reason.
// Call it right after the surface is made, before another SDL call can replace that reason.
Surface Own(SDL_Surface* surface, const std::string& subject) {
  if (!surface) throw std::runtime_error(subject + ": " + SDL_GetError());
  return {surface, SDL_FreeSurface};
}

Font OpenLabelFont() {
  using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
  // Names a wish, not a requirement: fontconfig answers with the closest installed font, so labels
  // are drawn even where this one is absent.
  const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>("Comfortaa:bold")),
                       FcPatternDestroy);
  // Both substitutions have to come before the match, which expects a pattern completed by the
  // configuration and the defaults.
  FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
  FcDefaultSubstitute(wanted.get());
  FcResult result{};
  const Pattern match(FcFontMatch(nullptr, wanted.get(), &result), FcPatternDestroy);
  // Will point into `match`, which owns the text, so the pattern must live until the font is
  // opened.
  FcChar8* file = nullptr;
  if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) {
    throw std::runtime_error("no font is installed");
  }
  Font font(TTF_OpenFont(reinterpret_cast<const char*>(file), kLabelFontSize), TTF_CloseFont);
  if (!font) throw std::runtime_error(SDL_GetError());
  return font;
}

// Fits the picture into the cell and keeps its proportions.
Surface Rasterise(const fs::path& file, const Options& options) {
  SDL_RWops* stream = SDL_RWFromFile(file.c_str(), "rb");
  if (!stream) throw std::runtime_error(SDL_GetError());
  SDL_Surface* picture = IMG_LoadSizedSVG_RW(stream, options.cell_width, options.cell_height);
  // Closed before Own can throw, so a picture that fails to load doesn't leak its stream.
  SDL_RWclose(stream);
  return Own(picture, file.string());
}

// The rasteriser always answers RGBA bytes.
bool TouchesEdge(const SDL_Surface& picture) {
  const auto inked = [&](int x, int y) {
    // A row takes `pitch` bytes, which may be more than four per pixel, and the fourth byte of a
    // pixel is its alpha. Above 64 of 255 counts as ink, so the faint fringe of a smoothed outline
    // isn't reported.
    return static_cast<const Uint8*>(picture.pixels)[y * picture.pitch + x * 4 + 3] > 64;
  };
  for (int x = 0; x < picture.w; ++x) {
    if (inked(x, 0) || inked(x, picture.h - 1)) return true;
  }
  for (int y = 0; y < picture.h; ++y) {
    if (inked(0, y) || inked(picture.w - 1, y)) return true;
  }
  return false;
}

void DrawCentred(SDL_Surface& picture, SDL_Rect box, SDL_Surface& sheet) {
  // Confines the drawing to its own box, so a long label can't run into the next cell. The clip
  // stays set afterwards, and DrawSheet lifts it at the end.
  SDL_SetClipRect(&sheet, &box);
  // A label 150 wide in a box of 200 starts 25 in. One 260 wide starts at the left edge and loses
  // its end, since the beginning of a name is worth more than its middle.
  SDL_Rect place{box.x + std::max(0, box.w - picture.w) / 2, box.y + (box.h - picture.h) / 2};
  SDL_BlitSurface(&picture, nullptr, &sheet, &place);
}

void DrawSheet(const Options& options) {
  const int count = static_cast<int>(options.pictures.size());
  // Three pictures with eight columns allowed make a sheet three wide. ParseOptions guarantees at
  // least one picture and one column, so the division below never meets zero.
  const int columns = std::min(options.columns, count);
  // Rounds up: 10 pictures in 8 columns need (10 + 7) / 8 = 2 rows.
  const int rows = (count + columns - 1) / columns;
  const int row_height = options.cell_height + kLabelHeight;
  const Surface sheet =
      Own(SDL_CreateRGBSurfaceWithFormat(0, columns * options.cell_width, rows * row_height, 32,
                                         SDL_PIXELFORMAT_RGB888),
          options.output.string());
  // The ground needs no conversion, because this pixel format holds a colour as 0xRRGGBB, just as
  // it was parsed.
  SDL_FillRect(sheet.get(), nullptr, options.ground);

  const Font font = OpenLabelFont();
  // The middle byte is green: the default c5e5a0 has e5 there, so it counts as light and gets dark
  // ink.
  const bool dark_ground = (options.ground >> 8 & 0xff) < 0x80;  // green carries most brightness
  for (int i = 0; i < count; ++i) {
    const fs::path& file = options.pictures[i];
    const Surface picture = Rasterise(file, options);
    const Surface label =
        Own(TTF_RenderUTF8_Blended(font.get(), file.stem().c_str(), dark_ground ? kCream : kInk),
            file.string());
    // With the default sizes, picture 9 goes to column 1 of row 1, at x = 200 and y = 200 + 16 =
    // 216.
    const int x = i % columns * options.cell_width;
    const int y = i / columns * row_height;
    DrawCentred(*picture, {x, y, options.cell_width, options.cell_height}, *sheet);
    DrawCentred(*label, {x, y + options.cell_height, options.cell_width, kLabelHeight}, *sheet);
    if (options.report_edges && TouchesEdge(*picture)) {
      std::cout << file.filename().string() << " touches its edge\n";
    }
  }
  SDL_SetClipRect(sheet.get(), nullptr);
  if (IMG_SavePNG(sheet.get(), options.output.c_str()) != 0) {
    throw std::runtime_error(SDL_GetError());
  }
}

}  // namespace
}  // namespace featherfield

int main(int argc, char** argv) {
  try {
    const auto options = featherfield::ParseOptions(std::span(argv, argc).subspan(1));
    if (TTF_Init() != 0) throw std::runtime_error(SDL_GetError());
    featherfield::DrawSheet(options);
    // Reached even when pictures touch their edges: that list is information and doesn't change
    // the exit status.
    return 0;
  } catch (const std::logic_error&) {
    std::cerr << featherfield::kUsage;
    return 2;
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
