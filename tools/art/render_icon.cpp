// Draws the game's icon as a square PNG of one size, with the rasteriser that the game uses, for
// the desktop's menus and docks.

#include <SDL.h>
#include <SDL_image.h>

#include <charconv>
#include <iostream>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace featherfield {
namespace {

constexpr const char* kUsage = "usage: render_icon PICTURE.svg SIZE OUTPUT.png\n";

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

void Render(const std::string& picture, int size, const std::string& output) {
  SDL_RWops* stream = SDL_RWFromFile(picture.c_str(), "rb");
  if (!stream) throw std::runtime_error(SDL_GetError());
  const Surface icon(IMG_LoadSizedSVG_RW(stream, size, size), SDL_FreeSurface);
  SDL_RWclose(stream);
  if (!icon) throw std::runtime_error(picture + ": " + SDL_GetError());
  // A desktop shows an icon of the wrong size blurred, or not at all.
  if (icon->w != size || icon->h != size) {
    throw std::runtime_error(picture + " is not square: it drew " + std::to_string(icon->w) + "x" +
                             std::to_string(icon->h));
  }
  if (IMG_SavePNG(icon.get(), output.c_str()) != 0) {
    throw std::runtime_error(output + ": " + SDL_GetError());
  }
}

}  // namespace
}  // namespace featherfield

int main(int argc, char** argv) {
  const std::span arguments(argv, argc);
  int size = 0;
  if (arguments.size() == 4) {
    const std::string_view text = arguments[2];
    std::from_chars(text.data(), text.data() + text.size(), size);
  }
  if (size < 1) {
    std::cerr << featherfield::kUsage;
    return 2;
  }
  try {
    featherfield::Render(arguments[1], size, arguments[3]);
    return 0;
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
