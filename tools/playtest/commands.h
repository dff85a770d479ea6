#pragma once

#include <string>
#include <string_view>

#include "playtest/driver.h"

namespace featherfield {

// Carries out one line of playtest's input (see docs/playtest.md) and answers with one line of
// JSON. Whatever goes wrong is in the answer; nothing is thrown.
std::string RunCommand(Driver& driver, std::string_view line);

}  // namespace featherfield
