#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace featherfield {

// Shows the line in a box of its own and returns once the player has closed it. Needs neither a
// window nor SDL set up; where there is no display it shows nothing and returns at once.
void ShowInMessageBox(const std::string& line);

// Breaks the text at spaces into lines of at most `columns` characters, a longer word on a line of
// its own: SDL's box on X11 is as wide as its longest line, and a path could make it wider than
// the screen.
std::string Wrapped(std::string_view text, std::size_t columns);

}  // namespace featherfield
