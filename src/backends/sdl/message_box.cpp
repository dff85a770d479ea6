#include "backends/sdl/message_box.h"

#include <SDL.h>

namespace featherfield {

void ShowInMessageBox(const std::string& line) {
  // The line has been logged already, so a box that cannot be shown has nothing to add.
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Featherfield stopped", line.c_str(), nullptr);
}

}  // namespace featherfield
