#pragma once

#include <string>

namespace featherfield {

// Shows the line in a box of its own and returns once the player has closed it. Needs neither a
// window nor SDL set up; where there is no display it shows nothing and returns at once.
void ShowInMessageBox(const std::string& line);

}  // namespace featherfield
