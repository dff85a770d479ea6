#pragma once

#include <stdexcept>
#include <string_view>

namespace featherfield {

// Writes one line to standard error. Any thread may call it.
void Log(std::string_view line);

// Something the game cannot run without is missing or broken. The message is one line that a
// player can act on; `main` prints it and exits with a failure.
class FatalError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace featherfield
