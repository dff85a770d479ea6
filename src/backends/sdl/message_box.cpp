#include "backends/sdl/message_box.h"

#include <SDL.h>

namespace featherfield {
namespace {

constexpr std::size_t kBoxColumns = 72;

// Counts characters, not bytes, so that a line with accents is not broken early.
std::size_t Characters(std::string_view text) {
  std::size_t count = 0;
  for (const char byte : text) count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
  return count;
}

}  // namespace

std::string Wrapped(std::string_view text, std::size_t columns) {
  std::string wrapped;
  std::size_t lineLength = 0;
  while (!text.empty()) {
    const std::size_t space = text.find(' ');
    const std::string_view word = text.substr(0, space);
    text.remove_prefix(space == std::string_view::npos ? text.size() : space + 1);
    const std::size_t length = Characters(word);
    if (lineLength > 0 && lineLength + 1 + length > columns) {
      wrapped += '\n';
      lineLength = 0;
    } else if (lineLength > 0) {
      wrapped += ' ';
      ++lineLength;
    }
    wrapped += word;
    lineLength += length;
  }
  return wrapped;
}

void ShowInMessageBox(const std::string& line) {
  // The line has been logged already, so a box that cannot be shown has nothing to add.
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Featherfield stopped",
                           Wrapped(line, kBoxColumns).c_str(), nullptr);
}

}  // namespace featherfield
